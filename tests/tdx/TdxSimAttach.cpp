#include "TdxSimAttach.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "ControllerMgmt.h"
#include "RaidManager.h"

TdxSimAttach::TdxSimAttach(clitest::CliRun& run) {
    const std::string lib = clitest::CliRun::binaryDir() + "/libtarnlib.so";
    // A link to the build's own copy: a library is only loaded from a place
    // no other user can write to, which a directory in /tmp is not.
    char real[4096];
    if (::realpath(lib.c_str(), real) != nullptr) {
        EXPECT_EQ(::symlink(real, run.path("libtarnlib.so").c_str()), 0);
    }
    EXPECT_GT(run.readFile("libtarnlib.so").size(), 0u) << "no simulated library at " << lib;
    ::setenv("TARNSIM_STATE", run.statePath().c_str(), 1);
    // A command that changes the controller takes its host lock: here, as in
    // the harness's runs, beside the run's own state.
    if (std::getenv("BREVANT_LOCK_DIR") == nullptr) {
        ::setenv("BREVANT_LOCK_DIR", run.dir().c_str(), 1);
        movedLock_ = true;
    }
    char cwd[4096];
    if (::getcwd(cwd, sizeof cwd) != nullptr) {
        previousDir_ = cwd;
    }
    EXPECT_EQ(::chdir(run.dir().c_str()), 0);
    ControllerMgmt* mgmt = ControllerMgmt::getInstance(0xFF);
    if (mgmt == nullptr) {
        ADD_FAILURE() << "no controller management";
        return;
    }
    ids_ = mgmt->explore();
    if (ids_ != nullptr) {
        controllers_ = mgmt->detectAllControllers(ids_);
    }
    for (unsigned i = 0; controllers_ != nullptr && i < controllers_->getCount(); ++i) {
        Controller* c = controllers_->get(static_cast<unsigned char>(i));
        if (c->getControllerId() != nullptr) {
            c->getControllerId()->setDisplayId(static_cast<unsigned char>(i));
        }
    }
    // The first manager of the process fills the element factory, as in the
    // program; tests that build the data objects directly rely on it.
    if (controllers_ != nullptr && controllers_->getCount() > 0) {
        RaidManager::getInstance(controllers_->get(0));
        RaidManager::freeRmList();
    }
}

TdxSimAttach::~TdxSimAttach() {
    RaidManager::freeRmList();
    if (controllers_ != nullptr) {
        for (unsigned i = 0; i < controllers_->getCount(); ++i) {
            delete controllers_->get(static_cast<unsigned char>(i));
        }
        delete controllers_;
    }
    if (ids_ != nullptr) {
        for (unsigned i = 0; i < ids_->getCount(); ++i) {
            delete ids_->get(static_cast<unsigned char>(i));
        }
        delete ids_;
    }
    if (!previousDir_.empty()) {
        (void)::chdir(previousDir_.c_str());
    }
    if (movedLock_) ::unsetenv("BREVANT_LOCK_DIR");
}

unsigned TdxSimAttach::count() const { return controllers_ != nullptr ? controllers_->getCount() : 0; }

Controller* TdxSimAttach::controller(unsigned index) const {
    return controllers_ != nullptr && index < controllers_->getCount()
               ? controllers_->get(static_cast<unsigned char>(index))
               : nullptr;
}
