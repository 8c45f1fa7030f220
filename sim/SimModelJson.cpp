/*
 * Translates the simulated machine between JSON and its in-memory records, checking the text on
 * the way in. Reading runs from machineFromJson to controllerFromJson, which lays the file's
 * values over a default controller, reads the lists of records, has checkReferences test the ids,
 * and then fixes sizes and reads the extra sections. Writing runs from machineToJson through
 * controllerToJson to driveTo and ldTo. Both directions share the templated field lists, so a key
 * added there is read and written at once; whatever needs another form or a condition is handled
 * by hand in a matching pair of functions. A value left out on writing comes back as the record's
 * default, so the two must agree.
 */
#include "SimModelJson.h"

#include <algorithm>

#include "SimDefaultMachine.h"
#include "SimFieldTable.h"
#include "SimStateSection.h"

namespace tarnsim {

using nlohmann::json;

namespace {

using Reader = SimJsonReader;
using FieldReader = SimFieldReader;
using FieldWriter = SimFieldWriter;

// Ties a drive's state code to the text used for it in the file. stateFromJson searches by name
// and pdStateName by code, so both members have to stay unique across the table.
struct StateName {
    std::uint16_t code;
    const char* name;
};
// Renaming an entry makes files that hold the old text unreadable. A code without an entry can
// still be stored: driveTo falls back on a hexadecimal text, and stateFromJson passes texts that
// begin with 0x on to the number reader.
const StateName kStates[] = {
    {kPdUnconfiguredGood, "unconfigured-good"},
    {kPdUnconfiguredBad, "unconfigured-bad"},
    {kPdHotSpare, "hotspare"},
    {kPdOffline, "offline"},
    {kPdFailed, "failed"},
    {kPdRebuild, "rebuild"},
    {kPdOnline, "online"},
    {kPdCopyback, "copyback"},
    {kPdJbod, "jbod"},
    {kPdUnconfiguredShielded, "unconfigured-shielded"},
    {kPdHotSpareShielded, "hotspare-shielded"},
    {kPdConfiguredShielded, "configured-shielded"},
};

// The plain fields of a record, named as in the file: one list serves both
// reading (`FieldReader`) and writing (`FieldWriter`). Fields written in
// another form (hexadecimal texts) are rewritten where the record is written.
template <typename E, typename F>
void enclosureFields(E& e, F&& f) {
    // E is deduced as a const record when writing and as a plain one when reading, which is what
    // lets one list compile for both directions. The quoted text is the key in the file, so a
    // member can be renamed freely but its key cannot.
    f("deviceId", e.deviceId);
    f("index", e.index);
    f("slots", e.slots);
    f("position", e.position);
    f("connector", e.connector);
    f("powerSupplies", e.powerSupplies);
    f("fans", e.fans);
    f("tempSensors", e.tempSensors);
    f("alarms", e.alarms);
    f("vendor", e.vendor);
    f("product", e.product);
    f("revision", e.revision);
}

// The manufacturing feature bytes ("features" of a controller).
template <typename C, typename F>
void featuresFields(C& c, F&& f) {
    f("clusterDisable", c.clusterDisable, kFlag);
    f("sasDisable", c.sasDisable, kFlag);
    f("maxDisks", c.maxDisks);
    f("raid6Enable", c.raid6Enable, kFlag);
    f("wideCacheDisable", c.wideCacheDisable, kFlag);
    f("raid5Disable", c.raid5Disable, kFlag);
    f("sscSupported", c.sscSupported, kFlag);
}

// A controller's identity texts, and its sizes and firmware numbers.
template <typename C, typename F>
void controllerTextFields(C& c, F&& f) {
    f("oem", c.oem);
    f("productName", c.productName);
    f("serialNo", c.serialNo);
    f("packageVersion", c.packageVersion);
    f("firmwareVersion", c.firmwareVersion);
    f("firmwareBuildDate", c.firmwareBuildDate);
    f("firmwareBuildTime", c.firmwareBuildTime);
    f("biosVersion", c.biosVersion);
    f("bootBlockVersion", c.bootBlockVersion);
    f("boardSerial", c.boardSerial);
    f("boardRevision", c.boardRevision);
    f("mfgDate", c.mfgDate);
    f("reworkDate", c.reworkDate);
    f("batteryFru", c.batteryFru);
}

template <typename C, typename F>
void controllerNumberFields(C& c, F&& f) {
    f("memoryMb", c.memoryMb);
    f("flashMb", c.flashMb);
    f("nvramKb", c.nvramKb);
    f("ports", c.ports);
    // Goes out in the writer's plain form here; controllerToJson then replaces it with a
    // hexadecimal text, so that assignment has to stay after the call to this list.
    f("sasAddr", c.sasAddr);
    f("temperature", c.temperature);
    f("fwTime", c.fwTime);
    f("clockRuns", c.clockRuns);
    f("fwTimeSetAt", c.fwTimeSetAt);
    f("operationDuration", c.operationDuration);
    f("maxPciLinkSpeed", c.maxPciLinkSpeed);
    f("pciLinkSpeed", c.pciLinkSpeed);
    // Left out while zero and then read back as whatever defaultController supplies, so the round
    // trip holds as long as that default is zero.
    f("pendingPciLinkSpeed", c.pendingPciLinkSpeed, kUnlessZero);
    f("apiVersion", c.apiVersion);
    f("apiFwdCompatibility", c.apiFwdCompatibility);
    f("apiBkwdCompatibility", c.apiBkwdCompatibility);
    f("extraAdapterOperations", c.extraAdapterOperations, kUnlessZero);
    f("extraAdapterOperations2", c.extraAdapterOperations2);
    f("extraLdOperations", c.extraLdOperations);
    f("extraPdOperations", c.extraPdOperations);
}

// A drive's fields; its state and operations are written by name.
template <typename D, typename F>
void driveFields(D& d, F&& f) {
    f("deviceId", d.deviceId);
    f("seqNum", d.seqNum);
    // The key is shorter than the member's name: the value is the device id of the enclosure, not
    // its index.
    f("enclosure", d.enclDeviceId);
    f("slot", d.slot);
    f("interface", d.interface);
    f("media", d.media);
    f("rawBlocks", d.rawBlocks);
    // As with the other kUnlessZero fields, a zero is not written and the reader keeps the value a
    // new SimDrive starts with. Such a member therefore needs zero or empty as its default, or a
    // stored zero would come back as something else.
    f("nonCoercedBlocks", d.nonCoercedBlocks, kUnlessZero);
    f("coercedBlocks", d.coercedBlocks, kUnlessZero);
    f("blockSize", d.blockSize);
    f("powerState", d.powerState);
    f("speed", d.speed);
    f("linkSpeed", d.linkSpeed);
    f("temperature", d.temperature);
    f("mediaErrors", d.mediaErrors);
    f("otherErrors", d.otherErrors);
    f("predFailures", d.predFailures);
    f("foreign", d.foreign);
    f("vendor", d.vendor);
    f("product", d.product);
    f("revision", d.revision);
    f("serial", d.serial);
    // The format flag produces the hexadecimal text directly, so a drive's address needs no later
    // replacement as the controller's does.
    f("sasAddr", d.sasAddr, kHex16);
    f("port", d.port);
    f("port2", d.port2, kUnlessZero);
    f("locating", d.locating, kUnlessZero);
    f("preparedForRemoval", d.preparedForRemoval, kUnlessZero);
    f("missing", d.missing, kUnlessZero);
    f("revertsToSpare", d.revertsToSpare, kUnlessZero);
    f("sasAddr2", d.sasAddr2, kUnlessZero);
    f("brokenPaths", d.brokenPaths, kUnlessZero);
    f("linkSpeedOther", d.linkSpeedOther, kUnlessZero);
    f("widePort", d.widePort, kUnlessZero);
    f("scsiType", d.scsiType, kUnlessZero);
    f("security", d.security, kUnlessZero);
    f("properties", d.properties, kUnlessZero);
    f("emulatedBlockSize", d.emulatedBlockSize, kUnlessZero);
    f("notCertified", d.notCertified, kUnlessZero);
    f("notSupported", d.notSupported, kUnlessZero);
    f("lastPredFailSeqNum", d.lastPredFailSeqNum, kUnlessZero);
    f("shieldCounter", d.shieldCounter, kUnlessZero);
    f("shieldDiagTime", d.shieldDiagTime, kUnlessZero);
    f("bridgeVendor", d.bridgeVendor, kUnlessZero);
    f("bridgeProduct", d.bridgeProduct, kUnlessZero);
    f("bridgeRevision", d.bridgeRevision, kUnlessZero);
    f("bridgeFwVersion", d.bridgeFwVersion, kUnlessZero);
    f("bridgeBootLoader", d.bridgeBootLoader, kUnlessZero);
    f("bridgeCfgVersion", d.bridgeCfgVersion, kUnlessZero);
}

// A logical drive's fields; its spans and operations are lists of their own.
template <typename L, typename F>
void ldFields(L& l, F&& f) {
    f("targetId", l.targetId);
    f("seqNum", l.seqNum);
    f("name", l.name);
    f("raidLevel", l.raidLevel);
    f("rlq", l.rlq);
    f("srl", l.srl);
    f("stripeSize", l.stripeSize);
    f("defaultCachePolicy", l.defaultCachePolicy, kHex2);
    f("currentCachePolicy", l.currentCachePolicy, kHex2);
    f("accessPolicy", l.accessPolicy);
    f("diskCachePolicy", l.diskCachePolicy);
    f("noBgi", l.noBgi, kFlag);
    f("consistent", l.consistent, kFlag);
    f("encryptionType", l.encryptionType);
    f("badBlocks", l.badBlocks);
    f("bbmCorrected", l.bbmCorrected, kUnlessZero);
    f("bbmUncorrected", l.bbmUncorrected, kUnlessZero);
    f("sscd", l.sscd, kUnlessZero);
    f("cachePinned", l.cachePinned, kUnlessZero);
    f("bootSector", l.bootSector, kUnlessZero);
    f("mirrorBroken", l.mirrorBroken, kUnlessZero);
    f("blockedByCache", l.blockedByCache, kUnlessZero);
    f("piType", l.piType, kUnlessZero);
    f("powerSavingOptions", l.powerSavingOptions, kUnlessZero);
    f("defaultPSPolicy", l.defaultPSPolicy, kUnlessZero);
    f("currentPSPolicy", l.currentPSPolicy, kUnlessZero);
    f("snapshotEnabled", l.snapshotEnabled, kUnlessZero);
    f("autoSnapshot", l.autoSnapshot, kUnlessZero);
    f("repository", l.repository, kUnlessZero);
}

// Reads an object of operation names and 16-bit values into the map, refusing names outside the
// list given by the caller. It serves both the running operations and their seconds. The map is
// not cleared first, so callers pass one from a new record. For a drive, {"rbld": 100} gives
// out["rbld"] = 100, while {"cc": 5} is refused, since cc is in the logical drives' list alone.
void operationsFrom(const json& j, const std::string& at, const std::vector<std::string>& names,
                    std::map<std::string, std::uint16_t>& out) {
    if (!j.is_object()) Reader::fail(at, "must be an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const auto& n : names) known = known || n == it.key();
        if (!known) Reader::fail(at + "." + it.key(), "names no operation");
        out[it.key()] = Reader::toUnsigned<std::uint16_t>(it.value(), at + "." + it.key());
    }
}

// Accepts three forms: a name from kStates, a text starting with 0x, or a plain number. Thus
// "hotspare" gives kPdHotSpare by the table, and any other text without the prefix is refused
// before the number conversion is tried.
std::uint16_t stateFromJson(const json& v, const std::string& at) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        for (const auto& st : kStates)
            if (s == st.name) return st.code;
        // Searching backwards from position 0 can match at the very start only, so this is a
        // prefix test. It is case-sensitive: a text starting with 0X is refused.
        if (s.rfind("0x", 0) != 0) Reader::fail(at, "names no drive state: \"" + s + "\"");
    }
    return Reader::toUnsigned<std::uint16_t>(v, at);
}

// An enclosure's fields beyond the list counts: its identity, SES element
// model and raw pages (written only when set).
template <typename E, typename F>
void enclosureSesFields(E& e, F&& f) {
    f("fault", e.fault, kUnlessZero);
    f("serial", e.serial, kUnlessZero);
    f("fruIdentity", e.fruIdentity, kUnlessZero);
    f("fruPartNumber", e.fruPartNumber, kUnlessZero);
    f("esmSerial", e.esmSerial, kUnlessZero);
    f("zoningMode", e.zoningMode, kUnlessZero);
    f("sesConfigPage", e.sesConfigPage, kUnlessZero);
    f("sesStatusPage", e.sesStatusPage, kUnlessZero);
}

// The firmware download state of a drive or enclosure (written only when set).
template <typename S, typename F>
void fwSinkFields(S& w, F&& f) {
    f("imageFile", w.imageFile, kUnlessZero);
    f("newRevision", w.newRevision, kUnlessZero);
    f("announcedSize", w.announcedSize, kUnlessZero);
    f("announcedCommands", w.announcedCommands, kUnlessZero);
    f("prepared", w.prepared, kUnlessZero);
    f("received", w.received, kUnlessZero);
    f("result", w.result, kUnlessZero);
    f("downloads", w.downloads, kUnlessZero);
}

// A record without a "firmware" object keeps its default download state, which is the counterpart
// of fwSinkTo leaving the object out when it has nothing to say.
void fwSinkFrom(const Reader& r, SimFwSink& w) {
    if (!r.has("firmware")) return;
    Reader f(r.object("firmware"), r.where("firmware"));
    fwSinkFields(w, FieldReader(f));
    // A list does not fit the shared field list, so it is read here and written by hand in
    // fwSinkTo.
    f.numList("prepareAnswers", w.prepareAnswers);
    if (!simIsHexText(w.received)) Reader::fail(f.where("received"), "must be hexadecimal bytes");
}

// The fields are gathered in an object of their own first, because only after the writer has
// skipped the unset ones is it known whether anything remains to be stored under "firmware".
void fwSinkTo(const SimFwSink& w, json& j) {
    json f = json::object();
    fwSinkFields(w, FieldWriter(f));
    if (!w.prepareAnswers.empty()) f["prepareAnswers"] = w.prepareAnswers;
    if (!f.empty()) j["firmware"] = f;
}

// Builds one enclosure from its object. Both field lists read from the same level of the JSON, so
// their keys must not collide with each other or with the keys read by hand below.
SimEnclosure enclosureFrom(const json& j, const std::string& path) {
    Reader r(j, path);
    SimEnclosure e;
    enclosureFields(e, FieldReader(r));
    enclosureSesFields(e, FieldReader(r));
    // Type and partner stay out of the shared lists because controllerToJson leaves them out when
    // they equal a new SimEnclosure's values, which is a different test from being zero.
    r.num("type", e.type);
    r.num("partner", e.partner);
    // The raw pages are kept as text in the record, so their form is checked once here and later
    // users can rely on hexadecimal digits.
    if (!simIsHexText(e.sesConfigPage)) Reader::fail(r.where("sesConfigPage"), "must be hexadecimal bytes");
    if (!simIsHexText(e.sesStatusPage)) Reader::fail(r.where("sesStatusPage"), "must be hexadecimal bytes");
    r.objectList("sesTypes", e.sesTypes, [](const Reader& t, SimSesType& st) {
        t.num("type", st.type);
        t.num("overall", st.overall);
        t.numList("elements", st.elements);
        if (st.elements.size() > 255) Reader::fail(t.where("elements"), "holds more than 255 elements");
    });
    if (e.sesTypes.size() > 255) Reader::fail(r.where("sesTypes"), "holds more than 255 types");
    fwSinkFrom(r, e.firmware);
    return e;
}

// Builds one drive and checks what can be judged from the drive alone. Whether its id is unique,
// or used properly by arrays and spares, is left to checkReferences, which needs the whole
// controller.
SimDrive driveFrom(const json& j, const std::string& path) {
    Reader r(j, path);
    SimDrive d;
    driveFields(d, FieldReader(r));
    r.boolean("fwDownloadNotAllowed", d.fwDownloadNotAllowed);
    fwSinkFrom(r, d.firmware);
    // The value now in the record is tested, not the JSON, so a default kept for a missing key has
    // to pass the same test.
    if (d.interface != "SAS" && d.interface != "SATA")
        Reader::fail(r.where("interface"), "must be \"SAS\" or \"SATA\"");
    if (d.media != "HDD" && d.media != "SSD") Reader::fail(r.where("media"), "must be \"HDD\" or \"SSD\"");
    if (r.has("state")) d.fwState = stateFromJson(j.at("state"), r.where("state"));
    if (r.has("operations"))
        operationsFrom(j.at("operations"), r.where("operations"), {"rbld", "clear", "copyback", "erase"}, d.operations);
    if (r.has("operationSecs"))
        operationsFrom(j.at("operationSecs"), r.where("operationSecs"), {"rbld", "clear", "copyback", "erase"},
                       d.operationSecs);
    r.textList("paused", d.paused);
    // Pausing applies to a running operation, so "operations" must have been read before this
    // loop. With operations {"clear": 10}, paused ["clear"] is accepted and paused ["rbld"] is
    // refused.
    for (const std::string& p : d.paused) {
        if (!d.operations.count(p)) Reader::fail(r.where("paused"), "names an operation that is not running");
    }
    r.num("copyBackSource", d.copyBackSource);
    return d;
}

// The counterpart of driveFrom: each condition for leaving a key out has to match the default that
// driveFrom keeps when the key is absent.
json driveTo(const SimDrive& d) {
    json jd = json::object();
    driveFields(d, FieldWriter(jd));
    // Null for a code that is not in the table, hence the choice between name and number on the
    // next line.
    const char* sn = pdStateName(d.fwState);
    jd["state"] = sn ? json(sn) : json(simHex(d.fwState, 2));
    if (d.fwDownloadNotAllowed) jd["fwDownloadNotAllowed"] = true;
    fwSinkTo(d.firmware, jd);
    if (!d.operations.empty()) jd["operations"] = d.operations;
    if (!d.operationSecs.empty()) jd["operationSecs"] = d.operationSecs;
    if (!d.paused.empty()) jd["paused"] = d.paused;
    // 65535 is the one value left out, and it is restored through the default of the member in
    // SimDrive. A source with device id 0 is written like any other.
    if (d.copyBackSource != 0xFFFF) jd["copyBackSource"] = d.copyBackSource;
    return jd;
}

// Builds one logical drive from its object. Spans are taken as they stand: whether their arrays
// exist is tested by checkReferences, and sizes the file leaves out are settled by fixSizes, both
// after the whole controller has been read.
SimLogicalDrive ldFrom(const json& j, const std::string& path) {
    Reader r(j, path);
    SimLogicalDrive l;
    ldFields(l, FieldReader(r));
    // The limit counts bytes, not letters: eight characters of two bytes each in UTF-8 make 16 and
    // are refused.
    if (l.name.size() > 15) Reader::fail(r.where("name"), "is longer than 15 characters");
    const json& spans = r.array("spans");
    for (std::size_t i = 0; i < spans.size(); ++i) {
        Reader s(spans[i], r.where("spans") + "[" + std::to_string(i) + "]");
        SimSpan sp;
        s.num("array", sp.arrayRef);
        s.num("startBlock", sp.startBlock);
        s.num("numBlocks", sp.numBlocks);
        l.spans.push_back(sp);
    }
    // An upper bound only. An empty list passes here and is refused in checkReferences.
    if (l.spans.size() > 8) Reader::fail(r.where("spans"), "holds more than 8 spans");
    if (r.has("operations"))
        operationsFrom(j.at("operations"), r.where("operations"), {"cc", "bgi", "fgi", "recon", "erase"}, l.operations);
    if (r.has("operationSecs"))
        operationsFrom(j.at("operationSecs"), r.where("operationSecs"), {"cc", "bgi", "fgi", "recon", "erase"},
                       l.operationSecs);
    r.textList("paused", l.paused);
    r.textList("pits", l.pits);
    r.textList("views", l.views);
    // The same rule as for drives: the running operations must already be in place, as each paused
    // name is looked up among them.
    for (const std::string& p : l.paused) {
        if (!l.operations.count(p)) Reader::fail(r.where("paused"), "names an operation that is not running");
    }
    if (r.has("snapshotRepository")) {
        // Read through an 8-bit variable so that the value is held to the range of a target id,
        // while the member itself can also be negative, meaning that no repository is set.
        std::uint8_t target = 0;
        r.num("snapshotRepository", target);
        l.snapshotRepository = target;
    }
    // The presence of the object is what marks the request, even if it holds no key; ldTo writes
    // it under the same flag.
    if (r.has("recon")) {
        Reader rr(j.at("recon"), r.where("recon"));
        rr.num("operation", l.recon.operation);
        rr.num("raidLevel", l.recon.raidLevel);
        rr.num("percent", l.recon.percent);
        rr.numList("drives", l.recon.drives);
        l.recon.requested = true;
    }
    if (r.has("erase")) {
        Reader re(j.at("erase"), r.where("erase"));
        re.num("type", l.erase.type);
        // The file holds the two patterns as one list and the record as two members, so the list
        // is read aside and its length checked before it is indexed. An "erase" object without
        // patterns leaves the vector empty and is refused too.
        std::vector<std::uint8_t> patterns;
        re.numList("patterns", patterns);
        if (patterns.size() != 2) Reader::fail(re.where("patterns"), "must hold two patterns");
        l.erase.patternA = patterns[0];
        l.erase.patternB = patterns[1];
        re.num("deleteAfter", l.erase.deleteAfter);
        l.erase.requested = true;
    }
    return l;
}

// The counterpart of ldFrom. Spans and operations are written even when empty, while the other
// lists and the two requests appear under a condition.
json ldTo(const SimLogicalDrive& l) {
    json jl = json::object();
    ldFields(l, FieldWriter(jl));
    json spans = json::array();
    for (const auto& s : l.spans) {
        // A brace list whose items are all pairs starting with a text becomes a JSON object, not
        // an array of pairs. A zero block count is added to neither, so that the next load lets
        // fixSizes settle it.
        json js = {{"array", s.arrayRef}, {"startBlock", s.startBlock}};
        if (s.numBlocks) js["numBlocks"] = s.numBlocks;
        spans.push_back(js);
    }
    jl["spans"] = spans;
    // Starting from an explicit object gives {} when nothing runs. A null in its place would be
    // refused by operationsFrom.
    json ops = json::object();
    for (const auto& kv : l.operations) ops[kv.first] = kv.second;
    jl["operations"] = ops;
    if (!l.operationSecs.empty()) jl["operationSecs"] = l.operationSecs;
    if (!l.paused.empty()) jl["paused"] = l.paused;
    if (!l.pits.empty() || l.snapshotEnabled) jl["pits"] = l.pits;
    if (!l.views.empty()) jl["views"] = l.views;
    // Zero is a valid target id and must be written; negative values alone stand for none.
    if (l.snapshotRepository >= 0) jl["snapshotRepository"] = l.snapshotRepository;
    if (l.recon.requested)
        jl["recon"] = {{"operation", l.recon.operation},
                       {"raidLevel", l.recon.raidLevel},
                       {"drives", l.recon.drives},
                       {"percent", l.recon.percent}};
    // The inner braces hold two numbers, so they become the two-element array that ldFrom demands.
    if (l.erase.requested)
        jl["erase"] = {{"type", l.erase.type},
                       {"patterns", {l.erase.patternA, l.erase.patternB}},
                       {"deleteAfter", l.erase.deleteAfter}};
    return jl;
}

// Finds the array that has the drive in one of its rows, or returns null. The pointer leads into
// the controller's own list and holds until that list changes.
const SimArray* memberOf(const SimController& c, std::uint16_t deviceId) {
    for (const SimArray& a : c.arrays)
        if (std::find(a.drives.begin(), a.drives.end(), deviceId) != a.drives.end()) return &a;
    return nullptr;
}

// The records a firmware reports never contradict each other: ids are
// unique, every reference names something that is there (65535 in an
// array marks a missing drive) and a drive is in one place only: one row
// of one array, or a spare. A file that breaks this is damaged.
void checkReferences(const SimController& c, const std::string& path) {
    // "path.list[i]" and "path.list[i].field".
    auto at = [&](const char* list, std::size_t i, const std::string& field = std::string()) {
        // Combined with the next helper this gives the full place of an error: at("arrays", 1,
        // item("drives", 2)) on the first controller reads "controllers[0].arrays[1].drives[2]".
        return path + "." + list + "[" + std::to_string(i) + "]" + field;
    };
    auto item = [](const char* field, std::size_t m) {
        return std::string(".") + field + "[" + std::to_string(m) + "]";
    };
    // Each drive is compared with those before it, so every pair is tested once and the error
    // points at the later of two equal ids. Enclosures are searched as well, because drives and
    // enclosures share one range of device ids.
    for (std::size_t i = 0; i < c.drives.size(); ++i) {
        const std::string id = std::to_string(c.drives[i].deviceId);
        for (std::size_t k = 0; k < i; ++k)
            if (c.drives[k].deviceId == c.drives[i].deviceId)
                Reader::fail(at("drives", i, ".deviceId"), "repeats device id " + id);
        if (c.findEnclosure(c.drives[i].deviceId))
            Reader::fail(at("drives", i, ".deviceId"), "is the device id of an enclosure: " + id);
    }
    for (std::size_t i = 0; i < c.enclosures.size(); ++i)
        for (std::size_t k = 0; k < i; ++k)
            if (c.enclosures[k].deviceId == c.enclosures[i].deviceId)
                Reader::fail(at("enclosures", i, ".deviceId"),
                             "repeats device id " + std::to_string(c.enclosures[i].deviceId));
    for (std::size_t i = 0; i < c.arrays.size(); ++i) {
        const SimArray& a = c.arrays[i];
        for (std::size_t k = 0; k < i; ++k)
            if (c.arrays[k].ref == a.ref)
                Reader::fail(at("arrays", i, ".ref"), "repeats array " + std::to_string(a.ref));
        if (a.drives.empty()) Reader::fail(at("arrays", i, ".drives"), "holds no drive");
        for (std::size_t m = 0; m < a.drives.size(); ++m) {
            // Skipped ahead of both tests below, so one array can have several missing rows: {5,
            // 65535, 65535} is accepted.
            if (a.drives[m] == 0xFFFF) continue;
            const std::string id = std::to_string(a.drives[m]);
            if (!c.findDrive(a.drives[m])) Reader::fail(at("arrays", i, item("drives", m)), "names no drive: " + id);
            // A drive is in one array, in one row.
            for (std::size_t k = 0; k <= i; ++k) {
                const std::vector<std::uint16_t>& other = c.arrays[k].drives;
                // Earlier arrays are searched whole, but the drive's own array only up to the row
                // before it, or the row would find itself. For rows {4, 7, 4} the last one has m =
                // 2, so rows 0 and 1 are searched and the 4 in row 0 is reported. Later arrays
                // need no search here, since their own turn compares them with this one.
                const std::size_t rows = k == i ? m : other.size();
                // The search ends at begin plus rows, so that position, and not end(), is the
                // answer for "not found".
                if (std::find(other.begin(), other.begin() + rows, a.drives[m]) != other.begin() + rows)
                    Reader::fail(
                        at("arrays", i, item("drives", m)),
                        "names drive " + id + ", which array " + std::to_string(c.arrays[k].ref) + " holds already");
            }
        }
    }
    for (std::size_t i = 0; i < c.logicalDrives.size(); ++i) {
        const SimLogicalDrive& l = c.logicalDrives[i];
        for (std::size_t k = 0; k < i; ++k)
            if (c.logicalDrives[k].targetId == l.targetId)
                Reader::fail(at("logicalDrives", i, ".targetId"), "repeats target id " + std::to_string(l.targetId));
        if (l.spans.empty()) Reader::fail(at("logicalDrives", i, ".spans"), "holds no span");
        for (std::size_t m = 0; m < l.spans.size(); ++m)
            if (!c.findArray(l.spans[m].arrayRef))
                Reader::fail(at("logicalDrives", i, item("spans", m) + ".array"),
                             "names no array: " + std::to_string(l.spans[m].arrayRef));
        // The sign is tested before the cast; a negative value would otherwise turn into some
        // valid-looking target id.
        if (l.snapshotRepository >= 0 && !c.findLd(static_cast<std::uint8_t>(l.snapshotRepository)))
            Reader::fail(at("logicalDrives", i, ".snapshotRepository"),
                         "names no logical drive: " + std::to_string(l.snapshotRepository));
    }
    for (std::size_t i = 0; i < c.spares.size(); ++i) {
        const SimSpare& sp = c.spares[i];
        if (!c.findDrive(sp.deviceId))
            Reader::fail(at("spares", i, ".deviceId"), "names no drive: " + std::to_string(sp.deviceId));
        // Runs after the arrays have been checked, so at most one array can hold the drive and the
        // one named in the message is the right one.
        if (const SimArray* a = memberOf(c, sp.deviceId))
            Reader::fail(at("spares", i, ".deviceId"), "names drive " + std::to_string(sp.deviceId) + ", which array " +
                                                           std::to_string(a->ref) + " holds");
        for (std::size_t m = 0; m < sp.arrays.size(); ++m)
            if (!c.findArray(sp.arrays[m]))
                Reader::fail(at("spares", i, item("arrays", m)), "names no array: " + std::to_string(sp.arrays[m]));
    }
}

}  // namespace

// Reads one controller in a fixed order: the id, the defaults for that id, the file's values over
// them, the lists, and then the checks and completions that need the whole model. The path is the
// prefix for error texts, such as "controllers[0]".
SimController controllerFromJson(const json& j, const std::string& path) {
    Reader r(j, path);
    // Fields a file leaves out keep the built-in controller's values, so
    // that a small file describes a complete controller.
    std::uint32_t libId = 0;
    // Has to come before anything else is stored, because the default controller is built for this
    // id and replaces the whole record. Without the key the id is 0.
    r.num("libId", libId);
    SimController c = defaultController(libId);
    if (r.has("pci")) {
        Reader p(j.at("pci"), r.where("pci"));
        p.num("vendorId", c.vendorId);
        p.num("deviceId", c.deviceId);
        p.num("subVendorId", c.subVendorId);
        p.num("subDeviceId", c.subDeviceId);
    }
    controllerTextFields(c, FieldReader(r));
    if (r.has("environment")) {
        const json& env = r.array("environment");
        // Cleared only when the file has the key: a missing key keeps the default texts, while an
        // empty list removes them.
        c.environment.clear();
        for (std::size_t i = 0; i < env.size(); ++i) {
            if (!env[i].is_string())
                Reader::fail(r.where("environment") + "[" + std::to_string(i) + "]", "must be a text");
            c.environment.push_back(env[i].get<std::string>());
        }
    }
    controllerNumberFields(c, FieldReader(r));
    r.num("operationsMovedAt", c.operationsMovedAt);
    r.boolean("keepSeqNums", c.keepSeqNums);
    r.num("maxUnconfigured", c.maxUnconfigured);
    // Written only when false, so a missing key has to mean the default controller's value, which
    // must be true for the round trip to hold.
    r.boolean("jbodSupported", c.jbodSupported);
    // Files written before the properties were kept by the record's field
    // names spell one field differently.
    if (r.has("properties"))
        simFieldValuesFrom(j.at("properties"), r.where("properties"), SimFieldTable::ctrlProp(), "controller property",
                           c.properties, {{"onOffProperties", "OnOffProperties"}});
    if (r.has("features")) {
        Reader f(j.at("features"), r.where("features"));
        featuresFields(c, FieldReader(f));
    }
    if (r.has("ctrlInfo"))
        simFieldValuesFrom(j.at("ctrlInfo"), r.where("ctrlInfo"), SimFieldTable::ctrlInfo(),
                           "controller information field", c.ctrlInfo);
    // From here on, entries of the record lists are appended to whatever the default controller
    // holds. Unlike the environment texts, these lists are not cleared first.
    const json& encl = r.array("enclosures");
    for (std::size_t i = 0; i < encl.size(); ++i)
        c.enclosures.push_back(enclosureFrom(encl[i], r.where("enclosures") + "[" + std::to_string(i) + "]"));
    const json& drives = r.array("drives");
    for (std::size_t i = 0; i < drives.size(); ++i)
        c.drives.push_back(driveFrom(drives[i], r.where("drives") + "[" + std::to_string(i) + "]"));
    const json& arrays = r.array("arrays");
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        Reader a(arrays[i], r.where("arrays") + "[" + std::to_string(i) + "]");
        SimArray ar;
        a.num("ref", ar.ref);
        a.numList("drives", ar.drives);
        // Counts rows, not present drives, so a row marked 65535 uses up one of the 32.
        if (ar.drives.size() > 32) Reader::fail(a.where("drives"), "holds more than 32 drives");
        a.num("sizeBlocks", ar.sizeBlocks);
        c.arrays.push_back(ar);
    }
    const json& lds = r.array("logicalDrives");
    for (std::size_t i = 0; i < lds.size(); ++i)
        c.logicalDrives.push_back(ldFrom(lds[i], r.where("logicalDrives") + "[" + std::to_string(i) + "]"));
    if (c.logicalDrives.size() > 64) Reader::fail(r.where("logicalDrives"), "holds more than 64 logical drives");
    const json& spares = r.array("spares");
    for (std::size_t i = 0; i < spares.size(); ++i) {
        Reader s(spares[i], r.where("spares") + "[" + std::to_string(i) + "]");
        SimSpare sp;
        s.num("deviceId", sp.deviceId);
        s.numList("arrays", sp.arrays);
        if (sp.arrays.size() > 16) Reader::fail(s.where("arrays"), "holds more than 16 arrays");
        s.boolean("revertible", sp.revertible);
        s.boolean("enclAffinity", sp.enclAffinity);
        c.spares.push_back(sp);
    }
    r.numList("cachedLds", c.cachedLds);
    if (c.cachedLds.size() > 64) Reader::fail(r.where("cachedLds"), "holds more than 64 logical drives");
    // Placed before fixSizes and the sections so that both work on a model in which each span
    // names an existing array and each array row an existing drive or the missing mark.
    checkReferences(c, path);
    // Sizes are fixed when they are first read (a file of an earlier
    // simulator, or one written by hand, may leave them out); the file
    // keeps them from the next write on.
    c.fixSizes();
    // The families' sections, over the core model read and checked.
    SimStateSection::readAll(r, c);
    return c;
}

// Null when the code has no name, which callers must handle. The text is a literal of the static
// table, so it stays valid and must not be freed.
const char* pdStateName(std::uint16_t state) {
    for (const auto& st : kStates)
        if (st.code == state) return st.name;
    return nullptr;
}

// Reads the whole state: the controllers first, with the checks that compare them with each other,
// then the list of faults.
SimMachine machineFromJson(const json& j) {
    Reader r(j, "state");
    SimMachine m;
    r.boolean("journal", m.journal);
    const json& ctrls = r.array("controllers");
    for (std::size_t i = 0; i < ctrls.size(); ++i)
        m.controllers.push_back(controllerFromJson(ctrls[i], "controllers[" + std::to_string(i) + "]"));
    if (m.controllers.size() > 16) Reader::fail("controllers", "holds more than 16 controllers");
    // Since a missing libId reads as 0, two controllers that both leave it out collide here: the
    // second is reported as repeating id 0.
    for (std::size_t i = 0; i < m.controllers.size(); ++i)
        for (std::size_t k = 0; k < i; ++k)
            if (m.controllers[k].libId == m.controllers[i].libId)
                Reader::fail("controllers[" + std::to_string(i) + "].libId",
                             "repeats controller id " + std::to_string(m.controllers[i].libId));
    const json& faults = r.array("faults");
    for (std::size_t i = 0; i < faults.size(); ++i) {
        const std::string at = "faults[" + std::to_string(i) + "]";
        Reader f(faults[i], at);
        SimFault ft;
        // One member holds either kind of code and a flag tells them apart, so at least one key is
        // required. If both are given, the library value is read last and replaces the opcode.
        if (!f.has("opcode") && !f.has("library")) Reader::fail(at, "needs \"opcode\" or \"library\"");
        f.num("opcode", ft.opcode);
        if (f.has("library")) {
            ft.library = true;
            f.num("library", ft.opcode);
        }
        // Converted explicitly because the member can also be negative, which machineToJson takes
        // as "no controller named" and leaves out.
        if (f.has("controller"))
            ft.controller = f.toUnsigned<std::uint32_t>(faults[i].at("controller"), f.where("controller"));
        f.num("call", ft.call);
        f.num("seen", ft.seen);
        // The flag records that the key was present, so that a status of 0 differs from no status
        // at all. The count below works the same way.
        if (f.has("status")) {
            ft.hasStatus = true;
            f.num("status", ft.status);
        }
        if (f.has("count")) {
            ft.hasCount = true;
            f.num("count", ft.count);
        }
        f.num("shortBy", ft.shortBy);
        if (f.has("run")) {
            // The arguments must form a list with at least one entry, each a text. A single
            // command line given as one string is refused rather than split.
            const json& args = faults[i].at("run");
            if (!args.is_array() || args.empty()) Reader::fail(f.where("run"), "is not a list of program arguments");
            for (std::size_t k = 0; k < args.size(); ++k) {
                if (!args[k].is_string()) Reader::fail(f.where("run"), "holds an argument that is not a text");
                ft.run.push_back(args[k].get<std::string>());
            }
            // Every call would start the program again from its own runs.
            if (ft.call == 0) Reader::fail(f.where("run"), "needs the \"call\" it follows");
        }
        m.faults.push_back(ft);
    }
    return m;
}

// The counterpart of controllerFromJson. Values that need a special form are assigned after the
// shared field lists have written theirs, since assigning the same key again replaces the earlier
// value.
json controllerToJson(const SimController& c) {
    json jc = json::object();
    jc["libId"] = c.libId;
    jc["pci"] = {{"vendorId", simHex(c.vendorId, 4)},
                 {"deviceId", simHex(c.deviceId, 4)},
                 {"subVendorId", simHex(c.subVendorId, 4)},
                 {"subDeviceId", simHex(c.subDeviceId, 4)}};
    controllerTextFields(c, FieldWriter(jc));
    jc["environment"] = c.environment;
    controllerNumberFields(c, FieldWriter(jc));
    // The clock mark of the background operations matters only while
    // one runs (see SimOperationClock).
    if (c.anyOperationRunning()) jc["operationsMovedAt"] = c.operationsMovedAt;
    // These three appear only when they differ from false, zero and true. A change of those
    // defaults in the default controller would alter the meaning of files already written without
    // the keys.
    if (c.keepSeqNums) jc["keepSeqNums"] = true;
    if (c.maxUnconfigured) jc["maxUnconfigured"] = c.maxUnconfigured;
    if (!c.jbodSupported) jc["jbodSupported"] = false;
    // Replaces the plain value that controllerNumberFields has just written.
    jc["sasAddr"] = simHex(c.sasAddr, 16);
    jc["properties"] = simFieldValuesTo(SimFieldTable::ctrlProp(), c.properties, true);
    json features = json::object();
    featuresFields(c, FieldWriter(features));
    jc["features"] = features;
    if (!c.ctrlInfo.empty()) jc["ctrlInfo"] = simFieldValuesTo(SimFieldTable::ctrlInfo(), c.ctrlInfo, false);
    json encl = json::array();
    for (const auto& e : c.enclosures) {
        json je = json::object();
        enclosureFields(e, FieldWriter(je));
        enclosureSesFields(e, FieldWriter(je));
        // Compared with a new record instead of a fixed number, so the default is defined in one
        // place and a value of 0 is still written if it is not the default.
        if (e.type != SimEnclosure().type) je["type"] = e.type;
        if (e.partner != SimEnclosure().partner) je["partner"] = e.partner;
        if (!e.sesTypes.empty()) {
            json types = json::array();
            // The lambda is called on the spot, which lets the list of elements be built inside
            // the brace expression. Overall and elements become hexadecimal texts, which the
            // readers in enclosureFrom have to accept as numbers.
            for (const auto& t : e.sesTypes)
                types.push_back(
                    json{{"type", t.type}, {"overall", simHex(t.overall, 8)}, {"elements", [&t] {
                                                                                   json a = json::array();
                                                                                   for (std::uint32_t v : t.elements)
                                                                                       a.push_back(simHex(v, 8));
                                                                                   return a;
                                                                               }()}});
            je["sesTypes"] = types;
        }
        fwSinkTo(e.firmware, je);
        encl.push_back(je);
    }
    jc["enclosures"] = encl;
    json drives = json::array();
    for (const auto& d : c.drives) drives.push_back(driveTo(d));
    jc["drives"] = drives;
    json arrays = json::array();
    for (const auto& a : c.arrays) {
        // The rows go out in order with 65535 kept for a missing drive, so the drives after a gap
        // keep their row. An unset size is left out and settled by fixSizes on the next load.
        json ja = {{"ref", a.ref}, {"drives", a.drives}};
        if (a.sizeBlocks) ja["sizeBlocks"] = a.sizeBlocks;
        arrays.push_back(ja);
    }
    jc["arrays"] = arrays;
    json lds = json::array();
    for (const auto& l : c.logicalDrives) lds.push_back(ldTo(l));
    jc["logicalDrives"] = lds;
    json spares = json::array();
    for (const auto& s : c.spares)
        spares.push_back({{"deviceId", s.deviceId},
                          {"arrays", s.arrays},
                          {"revertible", s.revertible},
                          {"enclAffinity", s.enclAffinity}});
    jc["spares"] = spares;
    if (!c.cachedLds.empty()) jc["cachedLds"] = c.cachedLds;
    // The families' sections.
    SimStateSection::writeAll(c, jc);
    return jc;
}

// The counterpart of machineFromJson. The lists start as explicit arrays, so a machine without
// controllers or faults is written with [] and not null.
json machineToJson(const SimMachine& m) {
    json out = json::object();
    out["journal"] = m.journal;
    json ctrls = json::array();
    for (const auto& c : m.controllers) ctrls.push_back(controllerToJson(c));
    out["controllers"] = ctrls;
    json faults = json::array();
    for (const auto& f : m.faults) {
        json jf = json::object();
        // Exactly one of the two keys is written, and also for a code of 0, because
        // machineFromJson refuses a fault that has neither.
        jf[f.library ? "library" : "opcode"] = simHex(f.opcode, f.library ? 4 : 8);
        if (f.controller >= 0) jf["controller"] = f.controller;
        // Zero is left out here, and a fault with "run" is refused on reading if its call is zero,
        // so a fault that starts a program must carry a call number.
        if (f.call) jf["call"] = f.call;
        jf["seen"] = f.seen;
        // Decided by the flag and not by the value, so a status or count of 0 set on purpose
        // survives the round trip.
        if (f.hasStatus) jf["status"] = f.status;
        if (f.hasCount) jf["count"] = f.count;
        if (f.shortBy) jf["shortBy"] = f.shortBy;
        if (!f.run.empty()) jf["run"] = f.run;
        faults.push_back(jf);
    }
    out["faults"] = faults;
    return out;
}

}  // namespace tarnsim
