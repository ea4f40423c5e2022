#pragma once
// A fresh engine with the platform's stand-ins and no manager left over afterwards.

#include "engine/platform/Platform.h"
#include "support/EngineFixture.h"

class ServicesTest : public testing_support::EngineTest {
  protected:
    static engine::Platform& platform() { return engine::Platform::Get(); }
    static engine::CrashReporter& reporter() { return platform().crashReporter(); }
    static engine::AnalyticsRecorder& analytics() { return platform().analytics(); }

    // The crash reporter's dependency check answers available, as at a normal start-up.
    void MakeReporterReady() {
        reporter().CheckAndFixDependencies({});
        StepFrames(2);
    }
};
