#include "SimModelJson.h"

#include "SimDefaultMachine.h"
#include "SimFieldTable.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace tarnsim {

using nlohmann::json;

namespace {

struct StateName {
    std::uint16_t code;
    const char* name;
};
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

std::string hex(std::uint64_t v, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%0*llX", width, static_cast<unsigned long long>(v));
    return buf;
}

// Reads the fields of one JSON object, naming the path in every error.
class Reader {
public:
    Reader(const json& j, std::string path) : j_(j), path_(std::move(path)) {
        if (!j_.is_object()) fail(path_, "must be an object");
    }

    [[noreturn]] static void fail(const std::string& where, const std::string& what) {
        throw std::runtime_error(where + " " + what);
    }

    bool has(const char* key) const { return j_.contains(key); }
    std::string where(const char* key) const { return path_ + "." + key; }

    // Unsigned number, given as a number or as a "0x..." string.
    template <typename T>
    void num(const char* key, T& out) const {
        if (!j_.contains(key)) return;
        out = toUnsigned<T>(j_.at(key), where(key));
    }

    template <typename T>
    static T toUnsigned(const json& v, const std::string& at) {
        std::uint64_t x = 0;
        if (v.is_number_unsigned()) {
            x = v.get<std::uint64_t>();
        } else if (v.is_number_integer()) {
            if (v.get<std::int64_t>() < 0) fail(at, "must not be negative");
            x = static_cast<std::uint64_t>(v.get<std::int64_t>());
        } else if (v.is_string()) {
            const std::string s = v.get<std::string>();
            char* end = nullptr;
            x = std::strtoull(s.c_str(), &end, 0);
            if (s.empty() || *end != '\0') fail(at, "must be a number");
        } else {
            fail(at, "must be a number");
        }
        if (x > std::numeric_limits<T>::max()) fail(at, "is out of range");
        return static_cast<T>(x);
    }

    void signedNum(const char* key, std::int16_t& out) const {
        if (!j_.contains(key)) return;
        const json& v = j_.at(key);
        if (!v.is_number_integer()) fail(where(key), "must be a whole number");
        std::int64_t x = v.get<std::int64_t>();
        if (x < -32768 || x > 32767) fail(where(key), "is out of range");
        out = static_cast<std::int16_t>(x);
    }

    void str(const char* key, std::string& out) const {
        if (!j_.contains(key)) return;
        if (!j_.at(key).is_string()) fail(where(key), "must be a text");
        out = j_.at(key).get<std::string>();
    }

    void boolean(const char* key, bool& out) const {
        if (!j_.contains(key)) return;
        if (!j_.at(key).is_boolean()) fail(where(key), "must be true or false");
        out = j_.at(key).get<bool>();
    }

    const json& object(const char* key) const {
        if (!j_.at(key).is_object()) fail(where(key), "must be an object");
        return j_.at(key);
    }
    const json& array(const char* key) const {
        static const json empty = json::array();
        if (!j_.contains(key)) return empty;
        if (!j_.at(key).is_array()) fail(where(key), "must be a list");
        return j_.at(key);
    }

    template <typename T>
    void numList(const char* key, std::vector<T>& out) const {
        const json& a = array(key);
        out.clear();
        for (std::size_t i = 0; i < a.size(); ++i)
            out.push_back(toUnsigned<T>(a[i], where(key) + "[" + std::to_string(i) + "]"));
    }

    // A list of objects: each read by `readOne(Reader&, T&)` into a new
    // element of `out`.
    template <typename T, typename F>
    void objectList(const char* key, std::vector<T>& out, F readOne) const {
        const json& a = array(key);
        for (std::size_t i = 0; i < a.size(); ++i) {
            Reader item(a[i], where(key) + "[" + std::to_string(i) + "]");
            T v;
            readOne(item, v);
            out.push_back(v);
        }
    }

    const std::string& path() const { return path_; }

private:
    const json& j_;
    std::string path_;
};

// The plain fields of a record, named as in the file: one list serves both
// reading (`FieldReader`) and writing (`FieldWriter`). Fields written in
// another form (hexadecimal texts) are rewritten where the record is written.
template <typename E, typename F>
void enclosureFields(E& e, F&& f) {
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
    f("clusterDisable", c.clusterDisable);
    f("sasDisable", c.sasDisable);
    f("maxDisks", c.maxDisks);
    f("raid6Enable", c.raid6Enable);
    f("wideCacheDisable", c.wideCacheDisable);
    f("raid5Disable", c.raid5Disable);
    f("sscSupported", c.sscSupported);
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
    f("sasAddr", c.sasAddr);
    f("temperature", c.temperature);
    f("fwTime", c.fwTime);
    f("clockRuns", c.clockRuns);
    f("fwTimeSetAt", c.fwTimeSetAt);
    f("operationDuration", c.operationDuration);
    f("maxPciLinkSpeed", c.maxPciLinkSpeed);
    f("pciLinkSpeed", c.pciLinkSpeed);
    f("apiVersion", c.apiVersion);
    f("apiFwdCompatibility", c.apiFwdCompatibility);
    f("apiBkwdCompatibility", c.apiBkwdCompatibility);
    f("alarmPresent", c.alarmPresent);
    f("dpmStarted", c.dpmStarted);
    f("extraAdapterOperations2", c.extraAdapterOperations2);
    f("extraLdOperations", c.extraLdOperations);
    f("extraPdOperations", c.extraPdOperations);
    f("prOpMode", c.prOpMode);
    f("prMaxPd", c.prMaxPd);
    f("prOptions", c.prOptions);
    f("prNextExec", c.prNextExec);
    f("prExecFreq", c.prExecFreq);
    f("prState", c.prState);
    f("prIterations", c.prIterations);
    f("ccScheduleSupported", c.ccScheduleSupported);
    f("ccOpMode", c.ccOpMode);
    f("ccNextExec", c.ccNextExec);
    f("ccExecFreq", c.ccExecFreq);
    f("lockKeyAssigned", c.lockKeyAssigned);
    f("lockKeyDigest", c.lockKeyDigest);
    f("lockKeyPendingDigest", c.lockKeyPendingDigest);
}

template <typename B, typename F>
void batteryFields(B& b, F&& f) {
    f("present", b.present);
    f("type", b.type);
    f("subType", b.subType);
    f("voltageMv", b.voltageMv);
    f("currentMa", b.currentMa);
    f("temperature", b.temperature);
    f("fwStatus", b.fwStatus);
    f("chargerStatus", b.chargerStatus);
    f("chargePercent", b.chargePercent);
    f("absoluteChargePercent", b.absoluteChargePercent);
    f("cycleCount", b.cycleCount);
    f("designCapacityMah", b.designCapacityMah);
    f("designVoltageMv", b.designVoltageMv);
    f("fullCapacityMah", b.fullCapacityMah);
    f("remainingCapacityMah", b.remainingCapacityMah);
    f("manufacturer", b.manufacturer);
    f("deviceName", b.deviceName);
    f("chemistry", b.chemistry);
    f("serialNumber", b.serialNumber);
    f("manufactureDate", b.manufactureDate);
    f("moduleVersion", b.moduleVersion);
}

template <typename E, typename F>
void eventFields(E& e, F&& f) {
    f("seqNum", e.seqNum);
    f("time", e.timeStamp);
    f("code", e.code);
    f("locale", e.locale);
    f("class", e.eventClass);
    f("text", e.text);
}

// How a writer writes a field: as it is, as a hexadecimal text of so many
// digits, or left out while it holds its zero value.
enum Form { kAsIs, kHex2 = 2, kHex16 = 16, kUnlessZero = -1 };

// A drive's fields; its state and operations are written by name.
template <typename D, typename F>
void driveFields(D& d, F&& f) {
    f("deviceId", d.deviceId);
    f("seqNum", d.seqNum);
    f("enclosure", d.enclDeviceId);
    f("slot", d.slot);
    f("interface", d.interface);
    f("media", d.media);
    f("rawBlocks", d.rawBlocks);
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
    f("sasAddr", d.sasAddr, kHex16);
    f("port", d.port);
    f("locating", d.locating, kUnlessZero);
    f("preparedForRemoval", d.preparedForRemoval, kUnlessZero);
    f("missing", d.missing, kUnlessZero);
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
    f("noBgi", l.noBgi);
    f("consistent", l.consistent);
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

// The abilities the logical-drive descriptions show.
template <typename C, typename F>
void ldFeatureFields(C& c, F&& f) {
    f("allowedOps", c.ldFeatures.allowedOps);
    f("powerSavings", c.ldFeatures.powerSavings);
    f("psMaxWithCache", c.ldFeatures.psMaxWithCache);
    f("bbm", c.ldFeatures.bbm);
    f("pi", c.ldFeatures.pi);
    f("emulatedDrives", c.ldFeatures.emulatedDrives);
    f("sscWriteBack", c.ldFeatures.sscWriteBack);
    f("snapshots", c.ldFeatures.snapshots);
    f("mirrors", c.ldFeatures.mirrors);
    f("secureErase", c.ldFeatures.secureErase);
    f("diskCacheChange", c.ldFeatures.diskCacheChange);
    f("blockSsdWriteCache", c.ldFeatures.blockSsdWriteCache);
}

// The advanced event capture's fields.
template <typename C, typename F>
void eventCaptureFields(C& c, F&& f) {
    f("enabled", c.eventCapture.enabled);
    f("started", c.eventCapture.started);
    f("mode", c.eventCapture.mode);
    f("numEvents", c.eventCapture.numEvents);
    f("filterMaskHost", c.eventCapture.filterMaskHost);
    f("filterMaskFw", c.eventCapture.filterMaskFw);
    f("fromSeq", c.eventCapture.fromSeq);
    f("untilSeq", c.eventCapture.untilSeq);
}

// Text lists of a logical drive (points in time, views, suspended
// operations).
void textListFrom(const Reader& r, const char* key, std::vector<std::string>& out) {
    const json& a = r.array(key);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i].is_string()) Reader::fail(r.where(key) + "[" + std::to_string(i) + "]", "must be a text");
        out.push_back(a[i].get<std::string>());
    }
}

// Reads one field, by the kind of the model's field.
class FieldReader {
public:
    explicit FieldReader(const Reader& r) : r_(r) {}
    template <typename T>
    void operator()(const char* key, T& out, Form = kAsIs) const {
        if constexpr (std::is_same<T, std::string>::value)
            r_.str(key, out);
        else if constexpr (std::is_same<T, bool>::value)
            r_.boolean(key, out);
        else if constexpr (std::is_same<T, std::int16_t>::value)
            r_.signedNum(key, out);
        else
            r_.num(key, out);
    }

private:
    const Reader& r_;
};

class FieldWriter {
public:
    explicit FieldWriter(json& j) : j_(j) {}
    template <typename T>
    void operator()(const char* key, const T& value, Form form = kAsIs) const {
        if constexpr (std::is_integral<T>::value && !std::is_same<T, bool>::value) {
            if (form > 0) {
                j_[key] = hex(value, form);
                return;
            }
        }
        if (form == kUnlessZero && value == T()) return;
        j_[key] = value;
    }

private:
    json& j_;
};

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

std::uint16_t stateFromJson(const json& v, const std::string& at) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        for (const auto& st : kStates)
            if (s == st.name) return st.code;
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

bool isHexText(const std::string& s) {
    if (s.size() % 2 != 0) return false;
    for (char ch : s)
        if (!std::isxdigit(static_cast<unsigned char>(ch))) return false;
    return true;
}

void fwSinkFrom(const Reader& r, SimFwSink& w) {
    if (!r.has("firmware")) return;
    Reader f(r.object("firmware"), r.where("firmware"));
    fwSinkFields(w, FieldReader(f));
    f.numList("prepareAnswers", w.prepareAnswers);
    if (!isHexText(w.received)) Reader::fail(f.where("received"), "must be hexadecimal bytes");
}

void fwSinkTo(const SimFwSink& w, json& j) {
    json f = json::object();
    fwSinkFields(w, FieldWriter(f));
    if (!w.prepareAnswers.empty()) f["prepareAnswers"] = w.prepareAnswers;
    if (!f.empty()) j["firmware"] = f;
}

SimEnclosure enclosureFrom(const json& j, const std::string& path) {
    Reader r(j, path);
    SimEnclosure e;
    enclosureFields(e, FieldReader(r));
    enclosureSesFields(e, FieldReader(r));
    r.num("type", e.type);
    r.num("partner", e.partner);
    if (!isHexText(e.sesConfigPage)) Reader::fail(r.where("sesConfigPage"), "must be hexadecimal bytes");
    if (!isHexText(e.sesStatusPage)) Reader::fail(r.where("sesStatusPage"), "must be hexadecimal bytes");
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

SimDrive driveFrom(const json& j, const std::string& path) {
    Reader r(j, path);
    SimDrive d;
    driveFields(d, FieldReader(r));
    r.boolean("fwDownloadNotAllowed", d.fwDownloadNotAllowed);
    fwSinkFrom(r, d.firmware);
    if (d.interface != "SAS" && d.interface != "SATA")
        Reader::fail(r.where("interface"), "must be \"SAS\" or \"SATA\"");
    if (d.media != "HDD" && d.media != "SSD") Reader::fail(r.where("media"), "must be \"HDD\" or \"SSD\"");
    if (r.has("state")) d.fwState = stateFromJson(j.at("state"), r.where("state"));
    if (r.has("operations"))
        operationsFrom(j.at("operations"), r.where("operations"), {"rbld", "clear", "copyback"}, d.operations);
    if (r.has("operationSecs"))
        operationsFrom(j.at("operationSecs"), r.where("operationSecs"), {"rbld", "clear", "copyback"}, d.operationSecs);
    textListFrom(r, "paused", d.paused);
    for (const std::string& p : d.paused) {
        if (!d.operations.count(p)) Reader::fail(r.where("paused"), "names an operation that is not running");
    }
    r.num("copyBackSource", d.copyBackSource);
    return d;
}

json driveTo(const SimDrive& d) {
    json jd = json::object();
    driveFields(d, FieldWriter(jd));
    const char* sn = pdStateName(d.fwState);
    jd["state"] = sn ? json(sn) : json(hex(d.fwState, 2));
    if (d.fwDownloadNotAllowed) jd["fwDownloadNotAllowed"] = true;
    fwSinkTo(d.firmware, jd);
    if (!d.operations.empty()) jd["operations"] = d.operations;
    if (!d.operationSecs.empty()) jd["operationSecs"] = d.operationSecs;
    if (!d.paused.empty()) jd["paused"] = d.paused;
    if (d.copyBackSource != 0xFFFF) jd["copyBackSource"] = d.copyBackSource;
    return jd;
}

SimLogicalDrive ldFrom(const json& j, const std::string& path) {
    Reader r(j, path);
    SimLogicalDrive l;
    ldFields(l, FieldReader(r));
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
    if (l.spans.size() > 8) Reader::fail(r.where("spans"), "holds more than 8 spans");
    if (r.has("operations"))
        operationsFrom(j.at("operations"), r.where("operations"), {"cc", "bgi", "fgi", "recon", "erase"}, l.operations);
    if (r.has("operationSecs"))
        operationsFrom(j.at("operationSecs"), r.where("operationSecs"), {"cc", "bgi", "fgi", "recon", "erase"},
                       l.operationSecs);
    textListFrom(r, "paused", l.paused);
    textListFrom(r, "pits", l.pits);
    textListFrom(r, "views", l.views);
    for (const std::string& p : l.paused) {
        if (!l.operations.count(p)) Reader::fail(r.where("paused"), "names an operation that is not running");
    }
    if (r.has("snapshotRepository")) {
        std::uint8_t target = 0;
        r.num("snapshotRepository", target);
        l.snapshotRepository = target;
    }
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

json ldTo(const SimLogicalDrive& l) {
    json jl = json::object();
    ldFields(l, FieldWriter(jl));
    json spans = json::array();
    for (const auto& s : l.spans) {
        json js = {{"array", s.arrayRef}, {"startBlock", s.startBlock}};
        if (s.numBlocks) js["numBlocks"] = s.numBlocks;
        spans.push_back(js);
    }
    jl["spans"] = spans;
    json ops = json::object();
    for (const auto& kv : l.operations) ops[kv.first] = kv.second;
    jl["operations"] = ops;
    if (!l.operationSecs.empty()) jl["operationSecs"] = l.operationSecs;
    if (!l.paused.empty()) jl["paused"] = l.paused;
    if (!l.pits.empty() || l.snapshotEnabled) jl["pits"] = l.pits;
    if (!l.views.empty()) jl["views"] = l.views;
    if (l.snapshotRepository >= 0) jl["snapshotRepository"] = l.snapshotRepository;
    if (l.recon.requested)
        jl["recon"] = {{"operation", l.recon.operation},
                       {"raidLevel", l.recon.raidLevel},
                       {"drives", l.recon.drives},
                       {"percent", l.recon.percent}};
    if (l.erase.requested)
        jl["erase"] = {{"type", l.erase.type},
                       {"patterns", {l.erase.patternA, l.erase.patternB}},
                       {"deleteAfter", l.erase.deleteAfter}};
    return jl;
}

// A record kept by field name (see SimFieldTable): every key names a field
// of the record, or one of the older names in `renamed`, and its value
// fits the field.
void fieldValuesFrom(const json& j, const std::string& at, const SimFieldTable& table, const char* what,
                     SimFieldValues& out, std::initializer_list<std::pair<const char*, const char*>> renamed = {}) {
    if (!j.is_object()) Reader::fail(at, "must be an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string where = at + "." + it.key();
        std::string name = it.key();
        for (const auto& rn : renamed)
            if (name == rn.first) name = rn.second;
        const SimField* f = table.find(name);
        if (!f) Reader::fail(where, std::string("names no ") + what);
        const std::uint64_t v = Reader::toUnsigned<std::uint64_t>(it.value(), where);
        if (!SimFieldTable::fits(*f, v)) Reader::fail(where, "is out of range");
        out[name] = v;
    }
}

// The named values of a record; with `all`, every field of the record.
json fieldValuesTo(const SimFieldTable& table, const SimFieldValues& values, bool all) {
    json out = json::object();
    for (const auto& f : table.fields()) {
        auto it = values.find(f.name);
        if (it != values.end())
            out[f.name] = it->second;
        else if (all)
            out[f.name] = 0;
    }
    return out;
}

// The records a firmware reports never contradict each other: ids are
// unique and every reference names something that is there (65535 in an
// array marks a missing drive). A file that breaks this is damaged.
void checkReferences(const SimController& c, const std::string& path) {
    // "path.list[i]" and "path.list[i].field".
    auto at = [&](const char* list, std::size_t i, const std::string& field = std::string()) {
        return path + "." + list + "[" + std::to_string(i) + "]" + field;
    };
    auto item = [](const char* field, std::size_t m) {
        return std::string(".") + field + "[" + std::to_string(m) + "]";
    };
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
        for (std::size_t m = 0; m < a.drives.size(); ++m)
            if (a.drives[m] != 0xFFFF && !c.findDrive(a.drives[m]))
                Reader::fail(at("arrays", i, item("drives", m)), "names no drive: " + std::to_string(a.drives[m]));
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
        if (l.snapshotRepository >= 0 && !c.findLd(static_cast<std::uint8_t>(l.snapshotRepository)))
            Reader::fail(at("logicalDrives", i, ".snapshotRepository"),
                         "names no logical drive: " + std::to_string(l.snapshotRepository));
    }
    for (std::size_t i = 0; i < c.spares.size(); ++i) {
        const SimSpare& sp = c.spares[i];
        if (!c.findDrive(sp.deviceId))
            Reader::fail(at("spares", i, ".deviceId"), "names no drive: " + std::to_string(sp.deviceId));
        for (std::size_t m = 0; m < sp.arrays.size(); ++m)
            if (!c.findArray(sp.arrays[m]))
                Reader::fail(at("spares", i, item("arrays", m)), "names no array: " + std::to_string(sp.arrays[m]));
    }
}

SimController controllerFrom(const json& j, const std::string& path);

// A foreign configuration is written as a controller's own configuration
// is (`arrays`, `logicalDrives`, `spares`) over the controller's drives, and
// read and checked by the same code.
SimForeignConfig foreignConfigFrom(const json& j, const SimController& owner, const std::string& path) {
    Reader r(j, path);
    json asController = {{"libId", owner.libId}, {"drives", json::array()}};
    for (const auto& d : owner.drives) asController["drives"].push_back(driveTo(d));
    for (const char* key : {"arrays", "logicalDrives", "spares"})
        if (r.has(key)) asController[key] = j.at(key);
    SimController parsed = controllerFrom(asController, path);
    return SimForeignConfig{parsed.arrays, parsed.logicalDrives, parsed.spares};
}

json foreignConfigTo(const SimController& owner, const SimForeignConfig& f) {
    SimMachine one;
    one.controllers.push_back(owner);
    one.controllers[0].arrays = f.arrays;
    one.controllers[0].logicalDrives = f.logicalDrives;
    one.controllers[0].spares = f.spares;
    one.controllers[0].foreignConfigs.clear();
    const json whole = machineToJson(one);
    const json& c = whole.at("controllers").at(0);
    return {{"arrays", c.at("arrays")}, {"logicalDrives", c.at("logicalDrives")}, {"spares", c.at("spares")}};
}

SimController controllerFrom(const json& j, const std::string& path) {
    Reader r(j, path);
    // Fields a file leaves out keep the built-in controller's values, so
    // that a small file describes a complete controller.
    std::uint32_t libId = 0;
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
        c.environment.clear();
        for (std::size_t i = 0; i < env.size(); ++i) {
            if (!env[i].is_string())
                Reader::fail(r.where("environment") + "[" + std::to_string(i) + "]", "must be a text");
            c.environment.push_back(env[i].get<std::string>());
        }
    }
    if (r.has("muxModes")) {
        r.numList("muxModes", c.muxModes);
        if (c.muxModes.size() > 4) Reader::fail(r.where("muxModes"), "holds at most 4 connectors");
    }
    r.numList("phyLinkSpeeds", c.phyLinkSpeeds);
    if (c.phyLinkSpeeds.size() > 16) Reader::fail(r.where("phyLinkSpeeds"), "holds at most 16 PHYs");
    r.objectList("phyCounters", c.phyCounters, [](const Reader& k, SimPhyCounters& pc) {
        k.num("invalidDword", pc.invalidDword);
        k.num("runningDisparity", pc.runningDisparity);
        k.num("lossDwordSync", pc.lossDwordSync);
        k.num("phyResetProblem", pc.phyResetProblem);
    });
    if (c.phyCounters.size() > 16) Reader::fail(r.where("phyCounters"), "holds at most 16 PHYs");
    if (r.has("ccExcluded")) {
        r.numList("ccExcluded", c.ccExcluded);
        if (c.ccExcluded.size() > 64) Reader::fail(r.where("ccExcluded"), "holds at most 64 logical drives");
    }
    r.str("lockKeyId", c.lockKeyId);
    controllerNumberFields(c, FieldReader(r));
    r.num("operationsMovedAt", c.operationsMovedAt);
    r.boolean("keepSeqNums", c.keepSeqNums);
    r.num("maxUnconfigured", c.maxUnconfigured);
    r.boolean("jbodSupported", c.jbodSupported);
    // Files written before the properties were kept by the record's field
    // names spell one field differently.
    if (r.has("properties"))
        fieldValuesFrom(j.at("properties"), r.where("properties"), SimFieldTable::ctrlProp(), "controller property",
                        c.properties, {{"onOffProperties", "OnOffProperties"}});
    if (r.has("features")) {
        Reader f(j.at("features"), r.where("features"));
        featuresFields(c, FieldReader(f));
    }
    if (r.has("mfcDefaults"))
        fieldValuesFrom(j.at("mfcDefaults"), r.where("mfcDefaults"), SimFieldTable::mfcDefaults(),
                        "manufacturing default", c.mfcDefaults);
    if (r.has("bios"))
        fieldValuesFrom(j.at("bios"), r.where("bios"), SimFieldTable::biosData(), "BIOS setting", c.bios);
    if (r.has("ctrlInfo"))
        fieldValuesFrom(j.at("ctrlInfo"), r.where("ctrlInfo"), SimFieldTable::ctrlInfo(),
                        "controller information field", c.ctrlInfo);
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
    if (r.has("battery")) {
        Reader b(j.at("battery"), r.where("battery"));
        batteryFields(c.battery, FieldReader(b));
    }
    const json& events = r.array("events");
    for (std::size_t i = 0; i < events.size(); ++i) {
        Reader e(events[i], r.where("events") + "[" + std::to_string(i) + "]");
        SimEvent ev;
        eventFields(ev, FieldReader(e));
        c.events.push_back(ev);
    }
    r.numList("cachedLds", c.cachedLds);
    if (c.cachedLds.size() > 64) Reader::fail(r.where("cachedLds"), "holds more than 64 logical drives");
    if (r.has("ldFeatures")) {
        Reader f(j.at("ldFeatures"), r.where("ldFeatures"));
        ldFeatureFields(c, FieldReader(f));
    }
    if (r.has("eventCapture")) {
        Reader f(j.at("eventCapture"), r.where("eventCapture"));
        eventCaptureFields(c, FieldReader(f));
    }
    checkReferences(c, path);
    const json& foreign = r.array("foreignConfigs");
    if (foreign.size() > 8) Reader::fail(r.where("foreignConfigs"), "holds more than 8 configurations");
    for (std::size_t i = 0; i < foreign.size(); ++i)
        c.foreignConfigs.push_back(
            foreignConfigFrom(foreign[i], c, r.where("foreignConfigs") + "[" + std::to_string(i) + "]"));
    return c;
}

}  // namespace

const char* pdStateName(std::uint16_t state) {
    for (const auto& st : kStates)
        if (st.code == state) return st.name;
    return nullptr;
}

SimMachine machineFromJson(const json& j) {
    Reader r(j, "state");
    SimMachine m;
    r.boolean("journal", m.journal);
    const json& ctrls = r.array("controllers");
    for (std::size_t i = 0; i < ctrls.size(); ++i)
        m.controllers.push_back(controllerFrom(ctrls[i], "controllers[" + std::to_string(i) + "]"));
    if (m.controllers.size() > 16) Reader::fail("controllers", "holds more than 16 controllers");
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
        if (!f.has("opcode") && !f.has("library")) Reader::fail(at, "needs \"opcode\" or \"library\"");
        f.num("opcode", ft.opcode);
        if (f.has("library")) {
            ft.library = true;
            f.num("library", ft.opcode);
        }
        if (f.has("controller"))
            ft.controller = f.toUnsigned<std::uint32_t>(faults[i].at("controller"), f.where("controller"));
        f.num("call", ft.call);
        f.num("seen", ft.seen);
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

json machineToJson(const SimMachine& m) {
    json out = json::object();
    out["journal"] = m.journal;
    json ctrls = json::array();
    for (const auto& c : m.controllers) {
        json jc = json::object();
        jc["libId"] = c.libId;
        jc["pci"] = {{"vendorId", hex(c.vendorId, 4)},
                     {"deviceId", hex(c.deviceId, 4)},
                     {"subVendorId", hex(c.subVendorId, 4)},
                     {"subDeviceId", hex(c.subDeviceId, 4)}};
        controllerTextFields(c, FieldWriter(jc));
        jc["environment"] = c.environment;
        jc["muxModes"] = c.muxModes;
        if (!c.phyLinkSpeeds.empty()) jc["phyLinkSpeeds"] = c.phyLinkSpeeds;
        if (!c.phyCounters.empty()) {
            json counters = json::array();
            for (const auto& pc : c.phyCounters)
                counters.push_back(json{{"invalidDword", pc.invalidDword},
                                        {"runningDisparity", pc.runningDisparity},
                                        {"lossDwordSync", pc.lossDwordSync},
                                        {"phyResetProblem", pc.phyResetProblem}});
            jc["phyCounters"] = counters;
        }
        jc["ccExcluded"] = c.ccExcluded;
        jc["lockKeyId"] = c.lockKeyId;
        controllerNumberFields(c, FieldWriter(jc));
        // The clock mark of the background operations matters only while
        // one runs (see SimOperationClock).
        if (c.anyOperationRunning()) jc["operationsMovedAt"] = c.operationsMovedAt;
        if (c.keepSeqNums) jc["keepSeqNums"] = true;
        if (c.maxUnconfigured) jc["maxUnconfigured"] = c.maxUnconfigured;
        if (!c.jbodSupported) jc["jbodSupported"] = false;
        jc["sasAddr"] = hex(c.sasAddr, 16);
        jc["properties"] = fieldValuesTo(SimFieldTable::ctrlProp(), c.properties, true);
        json features = json::object();
        featuresFields(c, FieldWriter(features));
        jc["features"] = features;
        {
            // Kept only where they differ from a new controller's, so that
            // the next run sees the same abilities.
            json lf = json::object();
            ldFeatureFields(c, FieldWriter(lf));
            json plain = json::object();
            SimController fresh;
            ldFeatureFields(fresh, FieldWriter(plain));
            if (lf != plain) jc["ldFeatures"] = lf;
        }
        if (!c.mfcDefaults.empty())
            jc["mfcDefaults"] = fieldValuesTo(SimFieldTable::mfcDefaults(), c.mfcDefaults, false);
        if (!c.bios.empty()) jc["bios"] = fieldValuesTo(SimFieldTable::biosData(), c.bios, false);
        if (!c.ctrlInfo.empty()) jc["ctrlInfo"] = fieldValuesTo(SimFieldTable::ctrlInfo(), c.ctrlInfo, false);
        json encl = json::array();
        for (const auto& e : c.enclosures) {
            json je = json::object();
            enclosureFields(e, FieldWriter(je));
            enclosureSesFields(e, FieldWriter(je));
            if (e.type != SimEnclosure().type) je["type"] = e.type;
            if (e.partner != SimEnclosure().partner) je["partner"] = e.partner;
            if (!e.sesTypes.empty()) {
                json types = json::array();
                for (const auto& t : e.sesTypes)
                    types.push_back(
                        json{{"type", t.type}, {"overall", hex(t.overall, 8)}, {"elements", [&t] {
                                                                                    json a = json::array();
                                                                                    for (std::uint32_t v : t.elements)
                                                                                        a.push_back(hex(v, 8));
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
        if (!c.foreignConfigs.empty()) {
            json foreign = json::array();
            for (const auto& f : c.foreignConfigs) foreign.push_back(foreignConfigTo(c, f));
            jc["foreignConfigs"] = foreign;
        }
        json battery = json::object();
        batteryFields(c.battery, FieldWriter(battery));
        battery["fwStatus"] = hex(c.battery.fwStatus, 8);
        jc["battery"] = battery;
        json events = json::array();
        for (const auto& e : c.events) {
            json je = json::object();
            eventFields(e, FieldWriter(je));
            events.push_back(je);
        }
        jc["events"] = events;
        jc["eventLog"] = {{"clearSeqNum", c.eventClearSeqNum},
                          {"shutdownSeqNum", c.eventShutdownSeqNum},
                          {"bootSeqNum", c.eventBootSeqNum}};
        if (!c.cachedLds.empty()) jc["cachedLds"] = c.cachedLds;
        json capture = json::object(), noCapture = json::object();
        eventCaptureFields(c, FieldWriter(capture));
        const SimController builtInController;
        eventCaptureFields(builtInController, FieldWriter(noCapture));
        if (capture != noCapture) jc["eventCapture"] = capture;
        ctrls.push_back(jc);
    }
    out["controllers"] = ctrls;
    json faults = json::array();
    for (const auto& f : m.faults) {
        json jf = json::object();
        jf[f.library ? "library" : "opcode"] = hex(f.opcode, f.library ? 4 : 8);
        if (f.controller >= 0) jf["controller"] = f.controller;
        if (f.call) jf["call"] = f.call;
        jf["seen"] = f.seen;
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
