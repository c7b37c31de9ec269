// What a screen reader gets from the windows: the accessibility tree walked
// from the application, and the events sent while a test runs.
#pragma once
#include <QAccessible>
#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

// The platform's accessibility, as exported for platform plugins. The
// offscreen platform keeps it switched off, and Qt drops every event before
// it reaches an update handler while it is off.
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility* accessibility() const;
};

namespace test {

// Switches the platform's accessibility on for the life of the object, as
// a screen reader's arrival does.
class AccessibilityOn {
public:
    AccessibilityOn() { Platform()->setActive(true); }
    ~AccessibilityOn() { Platform()->setActive(false); }
    AccessibilityOn(const AccessibilityOn&) = delete;
    AccessibilityOn& operator=(const AccessibilityOn&) = delete;

private:
    // The base integration's one instance, which the offscreen platform
    // uses; the call does not read its object.
    static QPlatformAccessibility* Platform() {
        alignas(16) static const char integration[64] = {};
        return reinterpret_cast<const QPlatformIntegration*>(integration)->accessibility();
    }
};

struct AccessibleEvent {
    QPointer<QObject> object;
    QAccessible::Event type;
    int child;
};

// Records the events sent while it lives (accessibility switched on).
class AccessibleEvents {
public:
    AccessibleEvents() {
        current_ = this;
        previous_ = QAccessible::installUpdateHandler(&Record);
    }
    ~AccessibleEvents() {
        QAccessible::installUpdateHandler(previous_);
        current_ = nullptr;
    }
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    void Clear() { events.clear(); }
    // Whether an event of this type was sent for object (its child, when
    // given).
    bool Sent(const QObject* object, QAccessible::Event type, int child = -2) const {
        for (const AccessibleEvent& e : events)
            if (e.object == object && e.type == type && (child == -2 || e.child == child)) return true;
        return false;
    }
    // The events of this type sent for object or anything inside it.
    std::vector<AccessibleEvent> Within(const QObject* object, QAccessible::Event type) const {
        std::vector<AccessibleEvent> out;
        for (const AccessibleEvent& e : events) {
            if (e.type != type) continue;
            for (const QObject* o = e.object; o; o = o->parent())
                if (o == object) {
                    out.push_back(e);
                    break;
                }
        }
        return out;
    }

    std::vector<AccessibleEvent> events;

private:
    static void Record(QAccessibleEvent* event) {
        if (!current_) return;
        // An item without an object of its own stands for the nearest
        // object above it.
        QObject* object = event->object();
        for (QAccessibleInterface* a = event->accessibleInterface(); a && !object; a = a->parent())
            object = a->object();
        current_->events.push_back({object, event->type(), event->child()});
    }
    static inline AccessibleEvents* current_ = nullptr;
    QAccessible::UpdateHandler previous_ = nullptr;
};

// Every object of the tree below root, root first, depth first.
inline void WalkAccessible(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
    if (!root || !root->isValid()) return;
    visit(root);
    const int n = root->childCount();
    for (int i = 0; i < n; ++i) WalkAccessible(root->child(i), visit);
}

// What is wrong with the focus the objects below root report, or nothing:
// the focused objects must form one line, each inside the one before (the
// focus widget with the widget it stands in for, its viewport or the
// current item of its list), and the focus widget, when it lies below
// root, must be among them. Two objects side by side would both be taken
// for the focus.
inline std::string FocusFault(QAccessibleInterface* root) {
    std::vector<QAccessibleInterface*> focused;
    WalkAccessible(root, [&focused](QAccessibleInterface* a) {
        if (a->state().focused) focused.push_back(a);
    });
    auto describe = [](QAccessibleInterface* a) {
        const QObject* o = a->object();
        return (o ? std::string(o->metaObject()->className()) : std::string("item")) + " \"" +
               a->text(QAccessible::Name).toStdString() + "\"";
    };
    for (std::size_t i = 1; i < focused.size(); ++i) {
        bool inside = false;
        for (QAccessibleInterface* p = focused[i]->parent(); p && !inside; p = p->parent())
            inside = p->object() == focused[i - 1]->object();
        if (!inside) return describe(focused[i - 1]) + " and " + describe(focused[i]) + " both report the focus";
    }
    QWidget* focus = QApplication::focusWidget();
    const auto* top = qobject_cast<const QWidget*>(root->object());
    const bool below = focus && (root->object() == qApp || (top && (top == focus || top->isAncestorOf(focus))));
    if (!below) return {};
    for (QAccessibleInterface* a : focused)
        if (a->object() == focus) return {};
    return std::string("the focus is on ") + focus->metaObject()->className() + ", which does not report it";
}

}  // namespace test
