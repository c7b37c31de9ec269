// Errors across a signal: a follower's error ends the emitting handler, as a
// direct call would, and no follower runs after one failed.
#include <gtest/gtest.h>

#include <QObject>
#include <stdexcept>
#include <string>
#include <vector>

#include "vcl/Guard.h"

namespace {

// Q_OBJECT needs moc output, which the #include of "GuardTest.moc" at the end of the file
// supplies.
class Emitter : public QObject {
    Q_OBJECT
signals:
    void Changed(vcl::TRelay& relay);
};

TEST(RelayTest, AFollowersErrorEndsTheEmittingHandler) {
    Emitter e;
    std::vector<std::string> ran;
    auto follow = [&](const char* name, bool fails) {
        QObject::connect(&e, &Emitter::Changed, [&ran, name, fails](vcl::TRelay& relay) {
            // Each follower does its work inside relay.Run; the "failing" one throws after
            // recording its name.
            relay.Run([&] {
                ran.push_back(name);
                if (fails) throw std::runtime_error(name);
            });
        });
    };
    follow("first", false);
    follow("failing", true);
    follow("after", false);
    std::vector<std::string> handler;
    EXPECT_THROW(
        {
            handler.push_back("before");
            vcl::EmitRelayed(&e, &Emitter::Changed);
            handler.push_back("rest");
        },
        std::runtime_error);
    // "after" never runs, because the relay stops the followers once one has failed.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "failing"}));
    // EmitRelayed rethrows the error, so the handler stops before "rest", as it would after a
    // direct call that threw.
    EXPECT_EQ(handler, std::vector<std::string>{"before"});
}

TEST(RelayTest, WithoutFollowersOrErrorsTheHandlerGoesOn) {
    Emitter e;
    // With no connection, emitting through the relay throws nothing.
    EXPECT_NO_THROW(vcl::EmitRelayed(&e, &Emitter::Changed));
    int runs = 0;
    QObject::connect(&e, &Emitter::Changed, [&runs](vcl::TRelay& relay) { relay.Run([&] { ++runs; }); });
    EXPECT_NO_THROW(vcl::EmitRelayed(&e, &Emitter::Changed));
    EXPECT_EQ(runs, 1);
}

}  // namespace

#include "GuardTest.moc"
