// The runner's report keeps the registry's fault lines while it watches: a type registered twice and
// a call by name whose argument does not fit each count (the runner then exits with 2), and the
// summary names how many. Once the watch stops, the observer before it holds again.
#include <gtest/gtest.h>

#include <string>

#include "app/town/RunReport.h"
#include "engine/core/ComponentRegistry.h"
#include "support/EngineFixture.h"
#include "support/RegistryFaults.h"

using engine::ComponentRegistry;

namespace {

class Counter : public engine::Component {
 public:
  void Add(int n) { total += n; }
  int total = 0;
};
class TwiceA : public engine::Component {};
class TwiceB : public engine::Component {};

using RunReportTest = testing_support::EngineTest;

TEST_F(RunReportTest, ASecondRegistrationAndACallMismatchAreKeptWhileTheReportWatches) {
  ComponentRegistry::RegisterOperation<Counter, int>("RunReportTestAdd", &Counter::Add);
  engine::GameObject* target = engine::GameObject::Create("Target");
  auto* counter = target->AddComponent<Counter>();
  RegistryFaultCapture outside;
  {
    town::RunReport report;
    report.WatchRegistry();
    ComponentRegistry::Register<TwiceA>("RunReportTestType");
    ComponentRegistry::Register<TwiceB>("RunReportTestType");
    EXPECT_EQ(target->SendMessage("RunReportTestAdd", std::string("one")), 0);
    EXPECT_EQ(target->SendMessage("RunReportTestAdd", 1), 1) << "a call that fits is no fault";
    ASSERT_EQ(report.registryFaults().size(), 2u);
    EXPECT_TRUE(report.registryFaults()[0].starts_with("Type registered twice: \"RunReportTestType\"")) << report.registryFaults()[0];
    EXPECT_TRUE(report.registryFaults()[1].starts_with("Call mismatch: \"RunReportTestAdd\" on Target")) << report.registryFaults()[1];
    testing::internal::CaptureStdout();
    report.PrintSummary();
    const std::string summary = testing::internal::GetCapturedStdout();
    EXPECT_NE(summary.find("call mismatches and second registrations: 2\n"), std::string::npos) << summary;
    EXPECT_TRUE(outside.lines.empty()) << outside.lines.front();
  }
  EXPECT_EQ(counter->total, 1);
  EXPECT_EQ(target->SendMessage("RunReportTestAdd", 2.0), 0);
  EXPECT_EQ(outside.lines.size(), 1u) << "after the watch the observer before it has the line";
}

}  // namespace
