// Controller classes, detect chain, factory, execution and discovery flow.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "CddpData.h"
#include "ControllerDetectMethodList.h"
#include "ControllerDetectorDataProvider.h"
#include "ControllerFactory.h"
#include "ControllerMgmt.h"
#include "CtTypes.h"
#include "DataProvider.h"
#include "DcmdTdxDpParams.h"
#include "ExpLd.h"
#include "FwCommands.h"
#include "PciControllerId.h"
#include "ZevSasHwrController.h"

namespace {

// The number lets a detection source tell one test id from another after a dynamic_cast.
class TestId : public ControllerId {
public:
    explicit TestId(int n) : n_(n) {}
    int n_;
};

// Accepts one command kind, answers a set status, keeps the id it was given.
class OneKindProvider : public DataProvider {
public:
    explicit OneKindProvider(int kind) : kind_(kind) {}
    int execute(DpParams* p) override {
        // Keeps the pointer itself, so a test can check that the controller put its own id into
        // the parameters before handing them over.
        seenId = p->getControllerId();
        return 42;
    }
    int isSupported(int kind) override { return kind == kind_; }
    int kind_;
    ControllerId* seenId = nullptr;
};

// Answers detection data for ids with odd numbers only.
class OddCddp : public ControllerDetectorDataProvider {
public:
    // A null answer stands for a controller that stays silent. An id of another class gets one
    // too, because the cast then yields null.
    CddpData* getData(ControllerId* id) override {
        TestId* t = dynamic_cast<TestId*>(id);
        if (!t || t->n_ % 2 == 0) return nullptr;
        return new CddpData(0x9999, 0x8888, 0x1234, 0x4321);  // ids in no table
    }
    unsigned char getPciInfo(ControllerId*, _CV_DRV_PCI_INFORMATION*) override { return 255; }
};

// Joins the shared detection code to the two fakes: detect passes it the odd-only data source and
// the one provider. Both are members handed out by address, so the object has to outlive the
// controllers it detects.
class TestMgmt : public ControllerMgmt {
public:
    ControllerIdList* explore() override { return nullptr; }
    ControllerList* detectAllControllers(ControllerIdList* ids) override { return commonDetectAllControllers(ids); }
    Controller* detect(ControllerId* id) override { return commonDetect(id, &cddp, &provider); }
    OddCddp cddp;
    OneKindProvider provider{DCMDPRMTYPE};
};

// Copies the type list in its own order, so that a comparison checks the order as well as the
// members.
std::vector<unsigned short> types(Controller* c) {
    std::vector<unsigned short> v;
    ControllerTypeList* l = c->getControllerTypeList();
    for (unsigned short i = 0; i < l->getControllerTypeCount(); ++i) v.push_back(l->getControllerType(i));
    return v;
}

TEST(ControllerModel, ZevSasHwrControllerIdentity) {
    TestId id(1);
    Controller* c = ZevSasHwrController::create(&id);
    EXPECT_EQ(c->getControllerType(), 7);
    // The order is not numeric: 4 stands before 2, and the class's own type 7 comes last, after
    // 11.
    EXPECT_EQ(types(c), (std::vector<unsigned short>{0, 1, 4, 2, 5, 10, 11, 7}));
    EXPECT_EQ(c->getStartDisplayId(), 0);
    EXPECT_STREQ(c->getOemName().c_str(), "Zev");
    EXPECT_STREQ(c->toString().c_str(), "Zev Sas Controller");
    EXPECT_EQ(c->getControllerId(), &id);
    c->deleteSelf();
}

// The match is the shared type that stands furthest along the controller's own list, whatever the
// order of the other list. For {1, 7, 0} that is 7, though 0 was added last; {5, 11} gives 11.
// With nothing shared, as for {3} or an empty list, the answer is 255.
TEST(ControllerModel, BestMatchPrefersTheMostSpecificType) {
    TestId id(1);
    ZevSasHwrController* c =
        static_cast<ZevSasHwrController*>(dynamic_cast<ZevSasHwrController*>(ZevSasHwrController::create(&id)));
    struct {
        std::vector<unsigned short> other;
        unsigned short expected;
    } rows[] = {{{5, 11}, 11}, {{3}, 255}, {{0}, 0}, {{}, 255}, {{1, 7, 0}, 7}};
    for (auto& r : rows) {
        ControllerTypeList other(32);
        for (unsigned short t : r.other) other.add(t);
        EXPECT_EQ(c->getBestMatchControllerType(other), r.expected);
    }
    delete c;
}

// With room for 8, the ninth add is dropped without an error. Index 7 still holds 7, and index 8
// reads as 255, the same value that means no match elsewhere.
TEST(ControllerModel, TypeListIsBounded) {
    ControllerTypeList l(8);
    for (unsigned short i = 0; i < 9; ++i) l.add(i);
    EXPECT_EQ(l.getControllerTypeCount(), 8);
    EXPECT_EQ(l.getControllerType(7), 7);
    EXPECT_EQ(l.getControllerType(8), 255);
}

unsigned short answer255(CddpData*) { return 255; }
unsigned short answer4(CddpData*) { return 4; }
unsigned short answer7(CddpData*) { return 7; }

// 255 means a method has no answer, so detection moves on to the next: here 255 is passed over, 4
// is taken and 7 is not used. An empty list answers 255 itself.
TEST(ControllerModel, DetectMethodListTakesFirstRealAnswer) {
    ControllerDetectMethodList empty;
    EXPECT_EQ(empty.detect(nullptr), 255);
    ControllerDetectMethodList l;
    l.add(makeFunctor((ControllerDetectMethod*)0, &answer255));
    l.add(makeFunctor((ControllerDetectMethod*)0, &answer4));
    l.add(makeFunctor((ControllerDetectMethod*)0, &answer7));
    EXPECT_EQ(l.detect(nullptr), 4);
    // An index at or past the count still gives a functor that can be called, and it answers 6.
    EXPECT_EQ(l.get(40)(nullptr), 6);
    EXPECT_EQ(l.get(l.getCount())(nullptr), 6);
    // Three methods plus 40 more would be 43, but the list stops at 32.
    for (int i = 0; i < 40; ++i) l.add(makeFunctor((ControllerDetectMethod*)0, &answer7));
    EXPECT_EQ(l.getCount(), 32);
}

// The first provider refuses this command kind and stays attached, so the later success shows that
// the search goes past it. The 42 comes from the fake's execute and reaches the caller unchanged.
TEST(ControllerModel, ExecuteGoesToFirstProviderOfTheKind) {
    TestId id(3);
    Controller* c = ZevSasHwrController::create(&id);
    DcmdTdxDpParams d(FwCmd::kCtrlGetInfo, 0, 0, 0, nullptr, 0);
    EXPECT_EQ(c->execute(&d), -1);  // no provider
    OneKindProvider scsiOnly(DCDBPRMTYPE);
    c->addDataProvider(&scsiOnly);
    EXPECT_EQ(c->execute(&d), -1);
    EXPECT_EQ(d.getControllerId(), &id);  // stamped even when nothing is sent
    OneKindProvider dcmd(DCMDPRMTYPE);
    c->addDataProvider(&dcmd);
    EXPECT_EQ(c->execute(&d), 42);
    EXPECT_EQ(dcmd.seenId, &id);
    c->deleteSelf();
}

// The record is filled with a pattern rather than zeros, so that clearing it would show up as a
// change too.
TEST(ControllerModel, PciInfoIsNotOfferedAndLeavesTheRecord) {
    TestId id(1);
    Controller* c = ZevSasHwrController::create(&id);
    _CV_DRV_PCI_INFORMATION rec;
    std::memset(&rec, 0xA5, sizeof rec);
    EXPECT_EQ(c->getPciInfo(&rec), 255);
    for (unsigned i = 0; i < sizeof rec; ++i) ASSERT_EQ(reinterpret_cast<unsigned char*>(&rec)[i], 0xA5);
    c->deleteSelf();
}

TEST(ControllerModel, FactoryRowsAndLimits) {
    ControllerMgmt::getInstance(255);  // registers the classes
    TestId id(1);
    EXPECT_EQ(ControllerFactory::getInstance()->create(32, &id), nullptr);
    // 6 is also what a detect method past the end of its list answers, so that answer leads to no
    // controller.
    EXPECT_EQ(ControllerFactory::getInstance()->create(6, &id), nullptr);
    Controller* c = ControllerFactory::getInstance()->create(7, &id);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getControllerType(), 7);
    c->deleteSelf();
}

// The argument does not select an instance: 255 and then 0 give the same object. The count of 14
// is read after the extra construction, so rows registered twice would raise it.
TEST(ControllerMgmt, ClassesAndPciIdsRegisterOnce) {
    ControllerMgmt* a = ControllerMgmt::getInstance(255);
    ControllerMgmt* b = ControllerMgmt::getInstance(0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    TestMgmt extra;  // a further construction registers nothing more
    ArrayList<CtVendorDeviceId*>* reg = ControllerMgmt::getVdIdList();
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->getCount(), 14);
    std::set<unsigned> vendors;
    for (unsigned char i = 0; i < reg->getCount(); ++i) vendors.insert(reg->get(i)->getVendorId());
    EXPECT_EQ(vendors.size(), 2u);
    EXPECT_NE(reg->get(0)->getVendorId(), reg->get(1)->getVendorId());  // the OEM's row first
    // Without any detection data the answer is still a real type, 7, and not 255.
    EXPECT_EQ(Controller::detect(nullptr), 7);
}

// The registry is reached through static calls, not through one object, and it is null when this
// test ends. A test that counts its rows cannot rely on finding them afterwards.
TEST(ControllerMgmt, DeregisterTwiceIsHarmless) {
    ControllerMgmt::getInstance(255);
    ArrayList<CtVendorDeviceId*>* rows = ZevSasHwrController::getSupportedVdIdList();
    ControllerMgmt::registerVdIdList(rows);
    delete rows;
    ControllerMgmt::deregisterVdIdList();
    EXPECT_EQ(ControllerMgmt::getVdIdList(), nullptr);
    ControllerMgmt::deregisterVdIdList();
    EXPECT_EQ(ControllerMgmt::getVdIdList(), nullptr);
}

// The data source answers for 1 and 3 and gives null for 2, so two controllers come back, with 3
// moved up to index 1. Null or empty input gives a null list, not an empty one, so a caller has to
// check before reading the count.
TEST(ControllerMgmt, DetectAllSkipsSilentControllersInOrder) {
    TestMgmt m;
    TestId one(1), two(2), three(3);
    ControllerIdList ids(4);
    ids.add(&one);
    ids.add(&two);
    ids.add(&three);
    ControllerList* list = m.detectAllControllers(&ids);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getCount(), 2);
    EXPECT_EQ(list->get(0)->getControllerId(), &one);
    EXPECT_EQ(list->get(1)->getControllerId(), &three);
    EXPECT_EQ(list->get(0)->getControllerType(), 7);  // PCI ids outside the table
    DcmdTdxDpParams d(FwCmd::kCtrlGetInfo, 0, 0, 0, nullptr, 0);
    EXPECT_EQ(list->get(1)->execute(&d), 42);  // the provider was attached
    // The controllers are released through the list, so this has to come before the list itself is
    // deleted.
    for (unsigned char i = 0; i < list->getCount(); ++i) list->get(i)->deleteSelf();
    delete list;
    ControllerIdList empty(0);
    EXPECT_EQ(m.detectAllControllers(&empty), nullptr);
    EXPECT_EQ(m.detectAllControllers(nullptr), nullptr);
}

// One object serves 0 and 200 alike, and each call answers 0 even with null arguments.
TEST(ControllerMgmt, ExposeLdsDoesNothing) {
    ExpLd* e = ExpLd::GetInstance(0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, ExpLd::GetInstance(200));
    EXPECT_EQ(e->ExposeLdsToOs(nullptr, 3, 1), 0u);
    char name[64] = {};
    EXPECT_EQ(e->GetOSDriveName(0, name, nullptr), 0u);
    EXPECT_EQ(e->GetOSDriveNameForView(0, name, nullptr), 0u);
}

// The base packs bus, device and function into one number: 256 + 16 + 3 = 275 for the first id and
// 256 + 24 + 0 = 280 for the second. The higher device number therefore outweighs the lower
// function number. The sort function takes pointers to the list's pointers, as qsort hands them
// over.
TEST(PciControllerId, OrdersByBusDeviceFunction) {
    PciControllerId a(0, 1, 2, 3, 0x1, 0x2, 255), b(0, 1, 3, 0, 0x1, 0x2, 255);
    EXPECT_EQ(a.getPciBase(), (1 << 8) | (2 << 3) | 3);
    PciControllerId* pa = &a;
    PciControllerId* pb = &b;
    EXPECT_EQ(PciControllerId::ctlrSortFunc(&pa, &pb), -1);
    EXPECT_EQ(PciControllerId::ctlrSortFunc(&pb, &pa), 1);
    EXPECT_EQ(PciControllerId::ctlrSortFunc(&pa, &pa), 1);
}

}  // namespace
