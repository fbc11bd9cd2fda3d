/*
 * Checks the mouse calls against the machine's driver, using a backend that changes the driver's
 * state at each poll, so that a reading shows how many polls came before it. The fixture gives
 * each test a fresh driver and registers the backend before the test body runs.
 */
#include "shell/mouse.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/machine.h"

namespace {

using platform::Query;

// Records each question and lets the pointer move between them, as a user
// would between two polls.
class MovingMouse final : public platform::Backend {
 public:
  std::vector<Query> Queries;
  void Poll(Query q) override {
    Queries.push_back(q);
    auto& m = platform::TheMachine().Mouse;
    m.MoveTo(m.X + 1, m.Y + 2);
    m.Buttons = static_cast<uint16_t>(Queries.size());
  }
  void WaitForInput() override {}
};

class MouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::TheMachine().Mouse = platform::MouseDriver{};
    platform::SetBackend(&backend_);
  }
  // The backend is registered by pointer and is a member of the fixture, so it has to be withdrawn
  // before the fixture is destroyed.
  void TearDown() override { platform::SetBackend(nullptr); }
  platform::MouseDriver& Driver() { return platform::TheMachine().Mouse; }
  MovingMouse backend_;
};

TEST_F(MouseTest, ActiveHidesThePointerInTheMiddleOfTheScreen) {
  Driver().MoveTo(10, 20);
  Driver().Show();
  mouse::Active();
  EXPECT_EQ(Driver().X, 320);
  EXPECT_EQ(Driver().Y, 240);
  EXPECT_FALSE(Driver().Visible());
  mouse::MouseOn();
  EXPECT_TRUE(Driver().Visible());
}

TEST_F(MouseTest, PointerShowsOnlyWhenEveryHideIsAnswered) {
  mouse::Active();
  mouse::MouseOn();
  mouse::MouseOff();
  mouse::MouseOff();
  mouse::MouseOn();
  EXPECT_FALSE(Driver().Visible());
  mouse::MouseOn();
  EXPECT_TRUE(Driver().Visible());
  // A surplus show does not make a later hide ineffective.
  mouse::MouseOn();
  mouse::MouseOff();
  EXPECT_FALSE(Driver().Visible());
}

TEST_F(MouseTest, EachReadingIsOneQuestionOfItsOwn) {
  mouse::Active();
  EXPECT_EQ(mouse::MouseButton(), 1);
  EXPECT_EQ(mouse::MouseX(), 322);  // moved twice: at the button query and at this one
  // This is the third poll since the pointer was centred: 240 + 3 * 2 = 246. Reordering the three
  // calls would change the expected values.
  EXPECT_EQ(mouse::MouseY(), 246);
  EXPECT_EQ(backend_.Queries,
            (std::vector<Query>{Query::MouseButton, Query::MousePosition, Query::MousePosition}));
}

TEST_F(MouseTest, ButtonsAreTheDriversSet) {
  // With the backend withdrawn, its Poll cannot overwrite the Buttons set by hand below.
  platform::SetBackend(nullptr);
  Driver().Buttons = platform::MouseDriver::Left | platform::MouseDriver::Middle;
  EXPECT_EQ(mouse::MouseButton(), 5);
  Driver().Buttons = 0;
  EXPECT_EQ(mouse::MouseButton(), 0);
}

}  // namespace
