#pragma once

// The application: runs the first image list page; the whole wizard happens
// inside that run, and the program ends when it returns.
class WizardApp {
  public:
    // Returns when the wizard ends: there is no event loop of the
    // application's own to enter.
    void Run();
};
