#include "CpControllerMgmt.h"

#include <cstdio>
#include <memory>
#include <string>

#include "AppVersionParser.h"
#include "Controller.h"
#include "ControllerId.h"
#include "ControllerMgmt.h"
#include "CpController.h"
#include "CpControllerFactory.h"
#include "CpInGen.h"
#include "OemCpCtMgmtInit.h"
#include "RaidManager.h"
#include "TokenIds.h"
#include "VxExitCode.h"
#include "VxUtil.h"

namespace {
bool isVersionOrHelp(unsigned short tokenId) { return AppVersionParser::servesToken(tokenId); }

// Owner of a list of wrappers together with the wrappers still in it.
struct WrapperListDelete {
    void operator()(ArrayList<CpController*>* wrappers) const {
        for (unsigned int i = 0; i < wrappers->getCount(); ++i) delete wrappers->get(static_cast<unsigned char>(i));
        delete wrappers;
    }
};
typedef std::unique_ptr<ArrayList<CpController*>, WrapperListDelete> WrapperList;

// Takes the first wrapper out of the list; its caller owns it.
std::unique_ptr<CpController> takeFirst(ArrayList<CpController*>* wrappers) {
    std::unique_ptr<CpController> first(wrappers->get(0));
    wrappers->remove(static_cast<unsigned char>(0));
    return first;
}

// Frees the parsed objects from index `from` on and the list.
void deleteObjects(ParsedObjectList* objects, unsigned int from) {
    for (unsigned int i = from; i < objects->getCount(); ++i) delete objects->get(static_cast<unsigned char>(i));
    delete objects;
}
}  // namespace

CpControllerMgmt::CpControllerMgmt() : controllerIdListPtr_(nullptr), controllerListPtr_(nullptr) {
    initOemCpCtMgmt();
    initCmdPro();
}

CpControllerMgmt::~CpControllerMgmt() { releaseControllers(); }

CpControllerMgmt* CpControllerMgmt::getInstance() {
    static CpControllerMgmt instance;
    return &instance;
}

void CpControllerMgmt::releaseControllers() {
    if (controllerListPtr_ != nullptr) {
        for (unsigned int i = 0; i < controllerListPtr_->getCount(); ++i) {
            delete controllerListPtr_->get(static_cast<unsigned char>(i));
        }
        delete controllerListPtr_;
        controllerListPtr_ = nullptr;
    }
    if (controllerIdListPtr_ != nullptr) {
        for (unsigned int i = 0; i < controllerIdListPtr_->getCount(); ++i) {
            delete controllerIdListPtr_->get(static_cast<unsigned char>(i));
        }
        delete controllerIdListPtr_;
        controllerIdListPtr_ = nullptr;
    }
}

void CpControllerMgmt::getControllerIdList(unsigned short) {
    if (controllerIdListPtr_ != nullptr) return;
    ControllerMgmt* mgmt = ControllerMgmt::getInstance(0xFF);
    if (mgmt == nullptr) {
        PRINT_MESSAGE(0x30001);
        return;
    }
    controllerIdListPtr_ = mgmt->explore();
}

Controller* CpControllerMgmt::matchCtrlForDisplayId(unsigned char displayId, ArrayList<Controller*>* controllers) {
    if (controllers == nullptr) return nullptr;
    for (unsigned int i = 0; i < controllers->getCount(); ++i) {
        Controller* controller = controllers->get(static_cast<unsigned char>(i));
        if (controller != nullptr && controller->getControllerId() != nullptr &&
            controller->getControllerId()->getDisplayId() == displayId) {
            return controller;
        }
    }
    return nullptr;
}

unsigned char CpControllerMgmt::nextDisplayId(Controller* controller, bool* havePrevious, unsigned char* previous) {
    const unsigned char id =
        *havePrevious ? static_cast<unsigned char>(*previous + 1)
                      : static_cast<unsigned char>(controller->getStartDisplayId() + Controller::getdisplayIdOffset());
    *havePrevious = true;
    *previous = id;
    return id;
}

CpController* CpControllerMgmt::getCpController(ParsedObject* parsedObject) {
    const unsigned char displayId = parsedObject->getDisplayControllerId();
    const unsigned short tokenId = parsedObject->getTokenId();
    if (displayId == ParsedObject::kNoAdapter) return new CpController(nullptr, parsedObject);

    Controller* found = findController(displayId, tokenId);
    if (found == nullptr) {
        // The version and help commands run without a controller.
        if (isVersionOrHelp(tokenId)) return new CpController(nullptr, parsedObject);
        return nullptr;
    }

    CpController* wrapper = CpControllerFactory::getInstance()->create(found, parsedObject);
    if (wrapper == nullptr) {
        PRINT_MESSAGE(0x30004);
        return nullptr;
    }
    return wrapper;
}

Controller* CpControllerMgmt::findController(unsigned char displayId, unsigned short tokenId, bool reportMissing) {
    const bool quiet = isVersionOrHelp(tokenId);
    Controller* found = matchCtrlForDisplayId(displayId, controllerListPtr_);
    if (found == nullptr) {
        if (controllerIdListPtr_ == nullptr) getControllerIdList(tokenId);
        if (controllerIdListPtr_ == nullptr) {
            if (quiet) return nullptr;
            std::fputs("ERROR:Could not detect controller.\n", stdout);
            std::fflush(stdout);
            PRINT_MESSAGE(0x30002);
            return nullptr;
        }

        // Numbering continues after the last identity that has a number.
        const unsigned int count = controllerIdListPtr_->getCount();
        unsigned int start = 0;
        bool havePrevious = false;
        unsigned char previous = 0;
        for (unsigned int i = count; i > 0; --i) {
            const unsigned char id = controllerIdListPtr_->get(static_cast<unsigned char>(i - 1))->getDisplayId();
            if (id != ControllerId::kNotNumbered) {
                start = i;
                havePrevious = true;
                previous = id;
                break;
            }
        }
        if (start >= count) {
            // Nothing left to number: no controller carries that number.
            if (!quiet && reportMissing) PRINT_MESSAGE(0x30003);
            return nullptr;
        }

        ControllerMgmt* mgmt = ControllerMgmt::getInstance(0xFF);
        for (unsigned int i = start; mgmt != nullptr && i < count; ++i) {
            ControllerId* identity = controllerIdListPtr_->get(static_cast<unsigned char>(i));
            Controller* controller = mgmt->detect(identity);
            if (controller == nullptr) continue;
            identity->setDisplayId(nextDisplayId(controller, &havePrevious, &previous));
            if (controllerListPtr_ == nullptr) controllerListPtr_ = new ArrayList<Controller*>(4);
            controllerListPtr_->add(controller);
            if (identity->getDisplayId() == displayId) {
                found = controller;
                break;
            }
        }
        if (found == nullptr && !quiet && reportMissing) PRINT_MESSAGE(0x30003);
    }
    return found;
}

bool CpControllerMgmt::listedAdaptersPresent(ParsedObjectList* objects) {
    if (objects->getCount() < 2) return true;
    // Every missing adapter of the list is named, in the order typed.
    std::string missing;
    for (unsigned int i = 0; i < objects->getCount(); ++i) {
        ParsedObject* parsedObject = objects->get(static_cast<unsigned char>(i));
        const unsigned char displayId = parsedObject->getDisplayControllerId();
        const unsigned short tokenId = parsedObject->getTokenId();
        if (displayId == ParsedObject::kNoAdapter || displayId == ParsedObject::kAllAdapters ||
            isVersionOrHelp(tokenId))
            continue;
        // The first missing one prints "not present".
        if (findController(displayId, tokenId, missing.empty()) != nullptr) continue;
        // Without a list of controllers at all nothing is present, as said.
        if (controllerIdListPtr_ == nullptr) return false;
        missing += (missing.empty() ? "" : ", ") + std::to_string(displayId);
    }
    if (missing.empty()) return true;
    PRINT_MESSAGE(0x30006, missing.c_str());
    return false;
}

ArrayList<CpController*>* CpControllerMgmt::getAllCpControllers(ParsedObject* parsedObject) {
    std::unique_ptr<ParsedObject> original(parsedObject);
    if (controllerListPtr_ == nullptr) {
        getControllerIdList(original->getTokenId());
        ControllerMgmt* mgmt = controllerIdListPtr_ != nullptr ? ControllerMgmt::getInstance(0xFF) : nullptr;
        if (mgmt != nullptr) controllerListPtr_ = mgmt->detectAllControllers(controllerIdListPtr_);
        // Identities of which no controller answered leave nothing to run
        // on: the selection fails as when there are no identities at all,
        // instead of the command succeeding without doing anything.
        if (controllerListPtr_ != nullptr && controllerListPtr_->getCount() == 0) {
            delete controllerListPtr_;
            controllerListPtr_ = nullptr;
        }
        if (controllerListPtr_ == nullptr) return nullptr;
        bool havePrevious = false;
        unsigned char previous = 0;
        for (unsigned int i = 0; i < controllerListPtr_->getCount(); ++i) {
            Controller* controller = controllerListPtr_->get(static_cast<unsigned char>(i));
            if (controller->getControllerId() != nullptr) {
                controller->getControllerId()->setDisplayId(nextDisplayId(controller, &havePrevious, &previous));
            }
        }
    }

    CpControllerFactory* factory = CpControllerFactory::getInstance();
    const unsigned int count = controllerListPtr_->getCount();
    WrapperList wrappers(new ArrayList<CpController*>(static_cast<unsigned char>(count)));
    for (unsigned int i = 0; i < count; ++i) {
        Controller* controller = controllerListPtr_->get(static_cast<unsigned char>(i));
        std::unique_ptr<ParsedObject> copy(original->clone());
        if (copy == nullptr) return nullptr;
        copy->setDisplayControllerId(controller->getControllerId() != nullptr
                                         ? controller->getControllerId()->getDisplayId()
                                         : ControllerId::kNotNumbered);
        CpController* wrapper = factory != nullptr ? factory->create(controller, copy.get()) : nullptr;
        if (wrapper == nullptr) return nullptr;
        static_cast<void>(copy.release());  // the wrapper owns it now
        wrappers->add(wrapper);
    }
    return wrappers.release();
}

int CpControllerMgmt::process(ParsedObjectList* objects) {
    if (objects == nullptr) return -1;
    // rc is the result of the last wrapper that ran; result is what the
    // command returns: the first failure, or for the counting commands the
    // last count.
    int rc = 0;
    int result = 0;
    WrapperList pending;
    const unsigned int objectCount = objects->getCount();
    unsigned int next = 0;
    // Every adapter of a list (-a0,1,2) is found before the command runs on
    // any: a missing one ends the command before anything is changed.
    if (!listedAdaptersPresent(objects)) {
        PRINT_MESSAGE(0x30005);
        deleteObjects(objects, 0);
        releaseControllers();
        return -1;
    }

    for (; next < objectCount; ++next) {
        ParsedObject* parsedObject = objects->get(static_cast<unsigned char>(next));
        const unsigned short tokenId = parsedObject->getTokenId();
        const bool counting = tokenId == TOKEN_LDGETNUM || tokenId == TOKEN_PDGETNUM;

        if (tokenId == TOKEN_ADPCOUNT) {
            int count = 0;
            {
                WrapperList wrappers(getAllCpControllers(parsedObject));
                if (wrappers != nullptr) count = wrappers->getCount();
            }
            releaseControllers();
            deleteObjects(objects, next + 1);
            PRINT_MESSAGE(0x31001, count);
            return count;
        }

        WrapperList wrappers;
        if (parsedObject->getDisplayControllerId() == ParsedObject::kAllAdapters) {
            wrappers.reset(getAllCpControllers(parsedObject));
            if (wrappers == nullptr) {
                // -aALL without an adapter to run on did nothing: said so.
                PRINT_MESSAGE(0x378A4);
                rc = -1;
                if (counting || result == 0) result = rc;
                ++next;
                break;
            }
        } else {
            std::unique_ptr<CpController> wrapper(getCpController(parsedObject));
            if (wrapper == nullptr) {
                PRINT_MESSAGE(0x30005);
                delete parsedObject;
                rc = -1;
                if (counting || result == 0) result = rc;
                ++next;
                break;
            }
            wrappers.reset(new ArrayList<CpController*>(1));
            wrappers->add(wrapper.release());
        }

        while (wrappers->getCount() > 0) {
            std::unique_ptr<CpController> wrapper = takeFirst(wrappers.get());
            rc = wrapper->process();
            if (counting) {
                result = rc;
            } else if (result == 0) {
                result = rc;
            }
            // After a failure the remaining adapters of this parsed object
            // are not run (the list frees them), unless the command runs
            // them all whatever one of them answers: the failure's
            // description then stands next to its own adapter's report,
            // before the next adapter's (the word it is read from is
            // cleared, so the run's last lines do not repeat it).
            if (rc != 0 && !counting && !wrapper->runsOtherAdaptersAfterFailure()) break;
            if (rc != 0 && !counting && wrappers->getCount() > 0) (void)VxExitCode::compute(rc);
            if (!wrapper->isDone()) {
                if (pending == nullptr) pending.reset(new ArrayList<CpController*>(4));
                pending->add(wrapper.release());
            }
        }
    }

    // Parsed objects not reached after a stop still belong to this walk.
    deleteObjects(objects, next);

    // Repeat pass over processors that asked for another run.
    bool more = pending != nullptr;
    while (result == 0 && more) {
        more = false;
        for (unsigned int i = 0; i < pending->getCount(); ++i) {
            CpController* wrapper = pending->get(static_cast<unsigned char>(i));
            if (wrapper->isDone()) continue;
            rc = wrapper->process();
            if (rc != 0) {
                result = rc;
                break;
            }
            if (!wrapper->isDone()) more = true;
        }
    }
    // The wrappers go before the controllers they refer to.
    pending.reset();

    RaidManager::freeRmList();
    releaseControllers();
    return result;
}
