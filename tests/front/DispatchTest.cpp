// The processor factory and the dispatcher's walk over parsed objects that
// need no adapter: processor creation, "Un-supported command", the first
// failure as the command's result, the repeat pass and ownership.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommandProcessor.h"
#include "CpController.h"
#include "CpControllerMgmt.h"
#include "CpFactory.h"
#include "CpOpening.h"
#include "CpRegistration.h"
#include "FrontTestSupport.h"
#include "ParsedObject.h"
#include "TokenIds.h"

namespace {

const unsigned short kToken = 210;     // served by ScriptedCp
const unsigned short kUnserved = 211;  // no processor
const unsigned short kCrowded = 212;   // five creators

// Results the processors return, in the order they run; "false" in passes
// makes a processor ask for one more pass.
std::vector<int> gResults;
// Names of the processed objects in call order; an object processed in two passes appears twice.
std::vector<std::string> gRuns;
// Number of NoAdapterPo objects alive, copies included.
int gLive = 0;

// A parsed object that names no adapter, so the dispatcher can run it without a controller. Its
// name identifies it in gRuns, and its constructors and destructor keep gLive balanced.
class NoAdapterPo : public ParsedObject {
public:
    NoAdapterPo(unsigned short token, const char* name) : ParsedObject(token, kNoAdapter), name_(name) { ++gLive; }
    // Written out because a generated copy constructor would not count: each clone would then
    // lower gLive on destruction without having raised it.
    NoAdapterPo(const NoAdapterPo& other) : ParsedObject(other), name_(other.name_) { ++gLive; }
    ~NoAdapterPo() override { --gLive; }
    ParsedObject* clone() const override { return new NoAdapterPo(*this); }
    std::string name_;
};

// A processor that does no work of its own: it logs the object's name and returns the next value
// of gResults, or 0 once that is empty. The static members are what CpRegistration reads to decide
// which tokens and controller types it serves.
class ScriptedCp : public CommandProcessor {
public:
    int process(CpController* wrapper, ParsedObject* po) override {
        EXPECT_EQ(wrapper->getController(), nullptr);
        // The static cast holds because the objects dispatched under these processors' tokens are
        // all NoAdapterPo.
        const std::string name = static_cast<NoAdapterPo*>(po)->name_;
        gRuns.push_back(name);
        ++passes_;
        int rc = 0;
        if (!gResults.empty()) {
            rc = gResults.front();
            gResults.erase(gResults.begin());
        }
        return rc;
    }
    // "again" objects need two passes.
    bool isDone() override { return passes_ >= needed_; }
    static constexpr unsigned short kTokenIds[] = {kToken};
    static constexpr unsigned short kControllerTypes[] = {0};
    static constexpr bool kChangesController = false;
    int passes_ = 0;
    int needed_ = 1;
};

// Asks for a second pass. Its own kTokenIds hides the inherited one, while the controller types
// and kChangesController still come from ScriptedCp.
class TwoPassCp : public ScriptedCp {
public:
    TwoPassCp() { needed_ = 2; }
    static constexpr unsigned short kTokenIds[] = {213};
};

// Has no registration at file scope; the factory test registers it itself so that it takes the
// first place for its token.
class CrowdCp : public ScriptedCp {
public:
    static constexpr unsigned short kTokenIds[] = {kCrowded};
};

// Stands in for the drive-count processor (token 26), whose result is a count.
class CountCp : public ScriptedCp {
public:
    static constexpr unsigned short kTokenIds[] = {TOKEN_LDGETNUM};
};

// These objects register their creators during static initialization, before any test runs. The
// order relative to registrations in other source files is not fixed, which matters for a token
// that another processor also serves.
static CpRegistration<ScriptedCp> gScriptedCpReg;
static CpRegistration<CountCp> gCountCpReg;
static CpRegistration<TwoPassCp> gTwoPassCpReg;

// Hands the list and its objects over to process(). Nothing here deletes them, and the fixture's
// gLive check requires that they are gone after the test.
int dispatch(std::initializer_list<NoAdapterPo*> objects) {
    ParsedObjectList* list = new ParsedObjectList(4);
    for (NoAdapterPo* po : objects) list->add(po);
    return CpControllerMgmt::getInstance()->process(list);
}

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        gResults.clear();
        gRuns.clear();
    }
    // Runs after the locals of the test body are destroyed, so objects held by a local wrapper or
    // probe are included in the check.
    void TearDown() override { EXPECT_EQ(gLive, 0) << "parsed objects leaked or freed twice"; }
    fronttest::ScreenCapture screen_;
};

TEST_F(Dispatch, RunsTheRegisteredProcessor) {
    EXPECT_EQ(dispatch({new NoAdapterPo(kToken, "a")}), 0);
    EXPECT_EQ(gRuns, (std::vector<std::string>{"a"}));
    EXPECT_EQ(screen_.text(), "");
}

TEST_F(Dispatch, UnsupportedCommand) {
    // The walk does not stop at an object without a processor: each of the two prints its own
    // line, and the result is -1.
    EXPECT_EQ(dispatch({new NoAdapterPo(kUnserved, "x"), new NoAdapterPo(kUnserved, "y")}), -1);
    EXPECT_EQ(screen_.text(), "Un-supported command\nUn-supported command\n");
}

TEST_F(Dispatch, FirstFailureIsTheResult) {
    // The later 7 does not replace the 5, and the 0 in between does not clear it.
    gResults = {5, 0, 7};
    EXPECT_EQ(dispatch({new NoAdapterPo(kToken, "a"), new NoAdapterPo(kToken, "b"), new NoAdapterPo(kToken, "c")}), 5);
    // The remaining objects still run.
    EXPECT_EQ(gRuns, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Dispatch, RepeatPassRunsUnfinishedProcessors) {
    EXPECT_EQ(dispatch({new NoAdapterPo(213, "p"), new NoAdapterPo(kToken, "q")}), 0);
    // After the first pass "p" has passes_ = 1 of 2 and "q" is done, so only "p" runs again. This
    // works only if the processor object is kept between the passes; a new one would start at 0
    // again.
    EXPECT_EQ(gRuns, (std::vector<std::string>{"p", "q", "p"}));
}

TEST_F(Dispatch, NoRepeatPassAfterAFailure) {
    // "p" returns 0 but is unfinished, then "q" returns 9. The failure cancels the second pass, so
    // "p" stays at one run.
    gResults = {0, 9};
    EXPECT_EQ(dispatch({new NoAdapterPo(213, "p"), new NoAdapterPo(kToken, "q")}), 9);
    EXPECT_EQ(gRuns, (std::vector<std::string>{"p", "q"}));
}

TEST_F(Dispatch, CountingCommandsReturnTheLastCount) {
    // The factory's first creator wins; when the real count processor was
    // registered before this stand-in, the walk cannot be scripted.
    NoAdapterPo probe(TOKEN_LDGETNUM, "probe");
    // create() only builds the processor and does not run it. The caller owns the result, hence
    // the delete; a null result passes through the cast and the delete without effect.
    CommandProcessor* cp = CpFactory::getInstance()->create(nullptr, &probe);
    const bool scripted = dynamic_cast<CountCp*>(cp) != nullptr;
    delete cp;
    if (!scripted) GTEST_SKIP() << "another processor serves token 26";
    // The first-failure rule would give 3 here. For this token the last value, 5, is the result,
    // and the -1 neither stops the walk nor stays as the result.
    gResults = {3, -1, 5};
    EXPECT_EQ(dispatch({new NoAdapterPo(TOKEN_LDGETNUM, "a"), new NoAdapterPo(TOKEN_LDGETNUM, "b"),
                        new NoAdapterPo(TOKEN_LDGETNUM, "c")}),
              5);
    EXPECT_EQ(gRuns, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(Dispatch, WrapperWithoutProcessorIsDone) {
    // Built directly and not by the dispatcher, so no processor is attached: process() has nothing
    // to run and returns 0. The wrapper also frees the parsed object, as the gLive check demands.
    CpController wrapper(nullptr, new NoAdapterPo(kToken, "w"));
    EXPECT_TRUE(wrapper.isDone());
    EXPECT_EQ(wrapper.getCpControllerType(), 0);
    EXPECT_EQ(wrapper.process(), 0);
    EXPECT_TRUE(wrapper.isDone());
}

TEST_F(Dispatch, EnclosureCheckNeedsARaidManager) {
    // Without a controller there is no RAID manager to resolve "?" with; the
    // id is left as it was.
    CpController wrapper(nullptr, new NoAdapterPo(kToken, "e"));
    ScriptedCp cp;
    // A recognizable start value, so that any write to the id on the failing path would show.
    unsigned short enclId = 0xCCCC;
    EXPECT_EQ(cp.validateEnclId(&wrapper, &enclId), -1);
    EXPECT_EQ(enclId, 0xCCCC);
    EXPECT_EQ(screen_.text(), "\nAdapter #255: Failed to get RM instance\n");
}

TEST(CpFactory, FifthCreatorIsRefusedAndTheFirstWins) {
    fronttest::ScreenCapture screen;
    CpRegistration<CrowdCp> first;
    CpFactory* factory = CpFactory::getInstance();
    // The typed null pointer carries no object; it only tells makeFunctor which functor type to
    // build.
    CpCreateMethod scripted = makeFunctor(static_cast<CpCreateMethod*>(nullptr), &CpRegistration<ScriptedCp>::create);
    // The registration above already holds one place. Three of these four calls fill the places up
    // to 4, and the last one is refused with the single message expected below.
    for (int i = 0; i < 4; ++i) factory->registerCreateMethod(kCrowded, scripted);
    EXPECT_EQ(screen.text(), "Count 4 exceeded for token id 212\n");
    NoAdapterPo po(kCrowded, "c");
    CommandProcessor* cp = factory->create(nullptr, &po);
    // Three ScriptedCp creators are registered for the same token, yet the one registered first is
    // used.
    EXPECT_NE(dynamic_cast<CrowdCp*>(cp), nullptr);
    delete cp;
    NoAdapterPo none(kUnserved, "n");
    EXPECT_EQ(factory->create(nullptr, &none), nullptr);
}

TEST(CpRegistration, CreatesOnlyForTheDeclaredControllerTypes) {
    std::unique_ptr<CommandProcessor> served(CpRegistration<TwoPassCp>::create(0));
    EXPECT_NE(dynamic_cast<TwoPassCp*>(served.get()), nullptr);
    // The inherited kControllerTypes holds only 0, so type 1 gets a null pointer and no object.
    EXPECT_EQ(CpRegistration<TwoPassCp>::create(1), nullptr);
}

TEST(CpOpening, EachVariantStopsAtAMissingManager) {
    // The missing manager is noticed before the choice of variant makes a difference, so all four
    // give the same result and the same message.
    for (CpOpening::Init init :
         {CpOpening::kInitSkipped, CpOpening::kInitIgnored, CpOpening::kInitReported, CpOpening::kInitPassedOn}) {
        fronttest::ScreenCapture screen;
        CpOpening opening(static_cast<CpController*>(nullptr), 4);
        EXPECT_EQ(opening.open(init), -1);
        EXPECT_EQ(opening.getAdapter(), nullptr);
        EXPECT_EQ(screen.text(), "\nAdapter #4: Failed to get RM instance\n");
    }
}

// Carries the same token as the objects above but is another class, so parsedObject() must go by
// the real type and cannot rely on the token.
class OtherPo : public ParsedObject {
public:
    OtherPo() : ParsedObject(kToken, 3) {}
    ParsedObject* clone() const override { return new OtherPo(*this); }
};

TEST(CpOpening, TheParsedObjectAsTheCommandsOwnKind) {
    fronttest::ScreenCapture screen;
    NoAdapterPo mine(kToken, "m");
    CpOpening right(static_cast<CpController*>(nullptr), &mine);
    EXPECT_EQ(right.parsedObject<NoAdapterPo>("NoAdapterPo *"), &mine);
    EXPECT_EQ(screen.text(), "");

    // Without a controller the parsed object names the adapter.
    OtherPo other;
    CpOpening wrong(static_cast<CpController*>(nullptr), &other);
    EXPECT_EQ(wrong.displayId(), 3);
    EXPECT_EQ(wrong.parsedObject<NoAdapterPo>("NoAdapterPo *"), nullptr);
    CpOpening none(static_cast<CpController*>(nullptr), static_cast<ParsedObject*>(nullptr));
    EXPECT_EQ(none.parsedObject<NoAdapterPo>("NoAdapterPo *"), nullptr);
    EXPECT_EQ(screen.text(),
              "Adapter #3: Dynamic cast failed on NoAdapterPo *.\nAdapter #0: Dynamic cast failed on NoAdapterPo *.\n");
    // A command whose description prints nothing names no kind.
    screen.take();
    // The cast fails as before and still returns null; the null kind name only suppresses the
    // message.
    EXPECT_EQ(wrong.parsedObject<NoAdapterPo>(nullptr), nullptr);
    EXPECT_EQ(screen.text(), "");
}

// A processor whose set form changes the controller and whose show form
// only reads it.
class SetOrShowCp : public ScriptedCp {
public:
    static constexpr unsigned short kTokenIds[] = {214, 215};
    // This function takes precedence over the inherited kChangesController, which is false: token
    // 214 needs the lock and 215 does not.
    static bool changesController(const ParsedObject& po) { return po.getTokenId() == 214; }
};
// Inherits kToken from ScriptedCp, but no CpRegistration object is made for it. Only the static
// create() is used, so it does not compete for that token in the factory.
class WriterCp : public ScriptedCp {
public:
    static constexpr bool kChangesController = true;
};

TEST(CpRegistration, TheProcessorSaysWhetherItChangesTheController) {
    const NoAdapterPo set(214, "set"), show(215, "show");
    struct Case {
        const char* what;
        std::unique_ptr<CommandProcessor> cp;
        bool forSet, forShow;
    } cases[] = {
        {"declared as data: reads", std::unique_ptr<CommandProcessor>(CpRegistration<ScriptedCp>::create(0)), false,
         false},
        {"declared as data: changes", std::unique_ptr<CommandProcessor>(CpRegistration<WriterCp>::create(0)), true,
         true},
        {"by the form of the command", std::unique_ptr<CommandProcessor>(CpRegistration<SetOrShowCp>::create(0)), true,
         false},
    };
    for (const Case& c : cases) {
        // Stops the test before the null pointer would be dereferenced in the next lines.
        ASSERT_NE(c.cp, nullptr) << c.what;
        EXPECT_EQ(c.cp->needsHostLock(set), c.forSet) << c.what;
        EXPECT_EQ(c.cp->needsHostLock(show), c.forShow) << c.what;
    }
    // Made other than by its registration, a processor takes no lock.
    WriterCp direct;
    EXPECT_FALSE(direct.needsHostLock(set));
}

}  // namespace
