#include "SimModelJson.h"

#include "SimDefaultMachine.h"
#include "SimMfcFields.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace tarnsim {

using nlohmann::json;

namespace {

struct StateName {
    std::uint16_t code;
    const char* name;
};
const StateName kStates[] = {
    {kPdUnconfiguredGood, "unconfigured-good"}, {kPdUnconfiguredBad, "unconfigured-bad"},
    {kPdHotSpare, "hotspare"}, {kPdOffline, "offline"}, {kPdFailed, "failed"}, {kPdRebuild, "rebuild"},
    {kPdOnline, "online"}, {kPdCopyback, "copyback"}, {kPdJbod, "jbod"},
    {0x80, "unconfigured-shielded"}, {0x82, "hotspare-shielded"}, {0x90, "configured-shielded"},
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

    const std::string& path() const { return path_; }

private:
    const json& j_;
    std::string path_;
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

SimEnclosure enclosureFrom(const json& j, const std::string& path) {
    Reader r(j, path);
    SimEnclosure e;
    r.num("deviceId", e.deviceId);
    r.num("index", e.index);
    r.num("slots", e.slots);
    r.num("position", e.position);
    r.num("connector", e.connector);
    r.num("powerSupplies", e.powerSupplies);
    r.num("fans", e.fans);
    r.num("tempSensors", e.tempSensors);
    r.num("alarms", e.alarms);
    r.str("vendor", e.vendor);
    r.str("product", e.product);
    r.str("revision", e.revision);
    return e;
}

SimDrive driveFrom(const json& j, const std::string& path) {
    Reader r(j, path);
    SimDrive d;
    r.num("deviceId", d.deviceId);
    r.num("seqNum", d.seqNum);
    r.num("enclosure", d.enclDeviceId);
    r.num("slot", d.slot);
    r.str("interface", d.interface);
    if (d.interface != "SAS" && d.interface != "SATA") Reader::fail(r.where("interface"), "must be \"SAS\" or \"SATA\"");
    r.str("media", d.media);
    if (d.media != "HDD" && d.media != "SSD") Reader::fail(r.where("media"), "must be \"HDD\" or \"SSD\"");
    r.num("rawBlocks", d.rawBlocks);
    r.num("nonCoercedBlocks", d.nonCoercedBlocks);
    r.num("coercedBlocks", d.coercedBlocks);
    r.num("blockSize", d.blockSize);
    if (r.has("state")) d.fwState = stateFromJson(j.at("state"), r.where("state"));
    r.num("powerState", d.powerState);
    r.num("speed", d.speed);
    r.num("linkSpeed", d.linkSpeed);
    r.num("temperature", d.temperature);
    r.num("mediaErrors", d.mediaErrors);
    r.num("otherErrors", d.otherErrors);
    r.num("predFailures", d.predFailures);
    r.boolean("foreign", d.foreign);
    r.str("vendor", d.vendor);
    r.str("product", d.product);
    r.str("revision", d.revision);
    r.str("serial", d.serial);
    r.num("sasAddr", d.sasAddr);
    r.num("port", d.port);
    r.boolean("locating", d.locating);
    if (r.has("operations")) operationsFrom(j.at("operations"), r.where("operations"), {"rbld", "clear", "copyback"}, d.operations);
    return d;
}

SimLogicalDrive ldFrom(const json& j, const std::string& path) {
    Reader r(j, path);
    SimLogicalDrive l;
    r.num("targetId", l.targetId);
    r.num("seqNum", l.seqNum);
    r.str("name", l.name);
    if (l.name.size() > 15) Reader::fail(r.where("name"), "is longer than 15 characters");
    r.num("raidLevel", l.raidLevel);
    r.num("rlq", l.rlq);
    r.num("srl", l.srl);
    r.num("stripeSize", l.stripeSize);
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
    r.num("defaultCachePolicy", l.defaultCachePolicy);
    r.num("currentCachePolicy", l.currentCachePolicy);
    r.num("accessPolicy", l.accessPolicy);
    r.num("diskCachePolicy", l.diskCachePolicy);
    r.num("noBgi", l.noBgi);
    r.num("consistent", l.consistent);
    r.num("encryptionType", l.encryptionType);
    r.num("badBlocks", l.badBlocks);
    if (r.has("operations")) operationsFrom(j.at("operations"), r.where("operations"), {"cc", "bgi", "fgi", "recon"}, l.operations);
    return l;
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
    r.num("oem", c.oem);
    r.str("productName", c.productName);
    r.str("serialNo", c.serialNo);
    r.str("packageVersion", c.packageVersion);
    r.str("firmwareVersion", c.firmwareVersion);
    r.str("firmwareBuildDate", c.firmwareBuildDate);
    r.str("firmwareBuildTime", c.firmwareBuildTime);
    r.str("biosVersion", c.biosVersion);
    r.str("bootBlockVersion", c.bootBlockVersion);
    r.str("boardSerial", c.boardSerial);
    r.str("boardRevision", c.boardRevision);
    r.str("mfgDate", c.mfgDate);
    r.str("reworkDate", c.reworkDate);
    r.str("batteryFru", c.batteryFru);
    if (r.has("environment")) {
        const json& env = r.array("environment");
        c.environment.clear();
        for (std::size_t i = 0; i < env.size(); ++i) {
            if (!env[i].is_string()) Reader::fail(r.where("environment") + "[" + std::to_string(i) + "]", "must be a text");
            c.environment.push_back(env[i].get<std::string>());
        }
    }
    r.num("memoryMb", c.memoryMb);
    r.num("flashMb", c.flashMb);
    r.num("nvramKb", c.nvramKb);
    r.num("ports", c.ports);
    r.num("sasAddr", c.sasAddr);
    r.num("temperature", c.temperature);
    r.num("fwTime", c.fwTime);
    r.num("apiVersion", c.apiVersion);
    r.num("apiFwdCompatibility", c.apiFwdCompatibility);
    r.num("apiBkwdCompatibility", c.apiBkwdCompatibility);
    if (r.has("properties")) {
        Reader p(j.at("properties"), r.where("properties"));
        p.num("seqNum", c.propSeqNum);
        p.num("rebuildRate", c.rebuildRate);
        p.num("patrolReadRate", c.patrolReadRate);
        p.num("bgiRate", c.bgiRate);
        p.num("ccRate", c.ccRate);
        p.num("reconRate", c.reconRate);
        p.num("cacheFlushInterval", c.cacheFlushInterval);
        p.num("spinupDriveCount", c.spinupDriveCount);
        p.num("spinupDelay", c.spinupDelay);
        p.num("coercionMode", c.coercionMode);
        p.num("alarmEnable", c.alarmEnable);
        p.num("disableAutoRebuild", c.disableAutoRebuild);
        p.num("disableBatteryWarning", c.disableBatteryWarning);
        p.num("predFailPollInterval", c.predFailPollInterval);
        p.num("onOffProperties", c.onOffProperties);
    }
    if (r.has("features")) {
        Reader f(j.at("features"), r.where("features"));
        f.num("clusterDisable", c.clusterDisable);
        f.num("sasDisable", c.sasDisable);
        f.num("maxDisks", c.maxDisks);
        f.num("raid6Enable", c.raid6Enable);
        f.num("wideCacheDisable", c.wideCacheDisable);
        f.num("raid5Disable", c.raid5Disable);
        f.num("sscSupported", c.sscSupported);
    }
    if (r.has("mfcDefaults")) {
        const json& md = j.at("mfcDefaults");
        if (!md.is_object()) Reader::fail(r.where("mfcDefaults"), "must be an object");
        for (auto it = md.begin(); it != md.end(); ++it) {
            const std::string at = r.where("mfcDefaults") + "." + it.key();
            const SimMfcField* f = SimMfcFields::find(it.key().c_str());
            if (!f) Reader::fail(at, "names no manufacturing default");
            const std::uint64_t v = Reader::toUnsigned<std::uint64_t>(it.value(), at);
            if (f->width < 8 && v >> (8 * f->width)) Reader::fail(at, "is out of range");
            c.mfcDefaults[it.key()] = v;
        }
    }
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
        SimBattery& bt = c.battery;
        b.boolean("present", bt.present);
        b.num("type", bt.type);
        b.num("subType", bt.subType);
        b.num("voltageMv", bt.voltageMv);
        b.signedNum("currentMa", bt.currentMa);
        b.num("temperature", bt.temperature);
        b.num("fwStatus", bt.fwStatus);
        b.num("chargerStatus", bt.chargerStatus);
        b.num("chargePercent", bt.chargePercent);
        b.num("absoluteChargePercent", bt.absoluteChargePercent);
        b.num("cycleCount", bt.cycleCount);
        b.num("designCapacityMah", bt.designCapacityMah);
        b.num("designVoltageMv", bt.designVoltageMv);
        b.num("fullCapacityMah", bt.fullCapacityMah);
        b.num("remainingCapacityMah", bt.remainingCapacityMah);
        b.str("manufacturer", bt.manufacturer);
        b.str("deviceName", bt.deviceName);
        b.str("chemistry", bt.chemistry);
        b.num("serialNumber", bt.serialNumber);
        b.str("manufactureDate", bt.manufactureDate);
        b.str("moduleVersion", bt.moduleVersion);
    }
    const json& events = r.array("events");
    for (std::size_t i = 0; i < events.size(); ++i) {
        Reader e(events[i], r.where("events") + "[" + std::to_string(i) + "]");
        SimEvent ev;
        e.num("seqNum", ev.seqNum);
        e.num("time", ev.timeStamp);
        e.num("code", ev.code);
        e.num("locale", ev.locale);
        e.num("class", ev.eventClass);
        e.str("text", ev.text);
        c.events.push_back(ev);
    }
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
        if (f.has("controller")) ft.controller = f.toUnsigned<std::uint32_t>(faults[i].at("controller"), f.where("controller"));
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
        jc["pci"] = {{"vendorId", hex(c.vendorId, 4)}, {"deviceId", hex(c.deviceId, 4)},
                     {"subVendorId", hex(c.subVendorId, 4)}, {"subDeviceId", hex(c.subDeviceId, 4)}};
        jc["oem"] = c.oem;
        jc["productName"] = c.productName;
        jc["serialNo"] = c.serialNo;
        jc["packageVersion"] = c.packageVersion;
        jc["firmwareVersion"] = c.firmwareVersion;
        jc["firmwareBuildDate"] = c.firmwareBuildDate;
        jc["firmwareBuildTime"] = c.firmwareBuildTime;
        jc["biosVersion"] = c.biosVersion;
        jc["bootBlockVersion"] = c.bootBlockVersion;
        jc["boardSerial"] = c.boardSerial;
        jc["boardRevision"] = c.boardRevision;
        jc["mfgDate"] = c.mfgDate;
        jc["reworkDate"] = c.reworkDate;
        jc["batteryFru"] = c.batteryFru;
        jc["environment"] = c.environment;
        jc["memoryMb"] = c.memoryMb;
        jc["flashMb"] = c.flashMb;
        jc["nvramKb"] = c.nvramKb;
        jc["ports"] = c.ports;
        jc["sasAddr"] = hex(c.sasAddr, 16);
        jc["temperature"] = c.temperature;
        jc["fwTime"] = c.fwTime;
        jc["apiVersion"] = c.apiVersion;
        jc["apiFwdCompatibility"] = c.apiFwdCompatibility;
        jc["apiBkwdCompatibility"] = c.apiBkwdCompatibility;
        jc["properties"] = {{"seqNum", c.propSeqNum},
                            {"rebuildRate", c.rebuildRate},
                            {"patrolReadRate", c.patrolReadRate},
                            {"bgiRate", c.bgiRate},
                            {"ccRate", c.ccRate},
                            {"reconRate", c.reconRate},
                            {"cacheFlushInterval", c.cacheFlushInterval},
                            {"spinupDriveCount", c.spinupDriveCount},
                            {"spinupDelay", c.spinupDelay},
                            {"coercionMode", c.coercionMode},
                            {"alarmEnable", c.alarmEnable},
                            {"disableAutoRebuild", c.disableAutoRebuild},
                            {"disableBatteryWarning", c.disableBatteryWarning},
                            {"predFailPollInterval", c.predFailPollInterval},
                            {"onOffProperties", hex(c.onOffProperties, 8)}};
        jc["features"] = {{"clusterDisable", c.clusterDisable}, {"sasDisable", c.sasDisable},
                          {"maxDisks", c.maxDisks},             {"raid6Enable", c.raid6Enable},
                          {"wideCacheDisable", c.wideCacheDisable}, {"raid5Disable", c.raid5Disable},
                          {"sscSupported", c.sscSupported}};
        if (!c.mfcDefaults.empty()) {
            json md = json::object();
            for (const auto& kv : c.mfcDefaults) md[kv.first] = kv.second;
            jc["mfcDefaults"] = md;
        }
        json encl = json::array();
        for (const auto& e : c.enclosures)
            encl.push_back({{"deviceId", e.deviceId}, {"index", e.index}, {"slots", e.slots},
                            {"position", e.position}, {"connector", e.connector},
                            {"powerSupplies", e.powerSupplies}, {"fans", e.fans},
                            {"tempSensors", e.tempSensors}, {"alarms", e.alarms}, {"vendor", e.vendor},
                            {"product", e.product}, {"revision", e.revision}});
        jc["enclosures"] = encl;
        json drives = json::array();
        for (const auto& d : c.drives) {
            json jd = {{"deviceId", d.deviceId}, {"seqNum", d.seqNum}, {"enclosure", d.enclDeviceId},
                       {"slot", d.slot}, {"interface", d.interface}, {"media", d.media},
                       {"rawBlocks", d.rawBlocks}, {"blockSize", d.blockSize}};
            if (d.nonCoercedBlocks) jd["nonCoercedBlocks"] = d.nonCoercedBlocks;
            if (d.coercedBlocks) jd["coercedBlocks"] = d.coercedBlocks;
            const char* sn = pdStateName(d.fwState);
            jd["state"] = sn ? json(sn) : json(hex(d.fwState, 2));
            jd["powerState"] = d.powerState;
            jd["speed"] = d.speed;
            jd["linkSpeed"] = d.linkSpeed;
            jd["temperature"] = d.temperature;
            jd["mediaErrors"] = d.mediaErrors;
            jd["otherErrors"] = d.otherErrors;
            jd["predFailures"] = d.predFailures;
            jd["foreign"] = d.foreign;
            jd["vendor"] = d.vendor;
            jd["product"] = d.product;
            jd["revision"] = d.revision;
            jd["serial"] = d.serial;
            jd["sasAddr"] = hex(d.sasAddr, 16);
            jd["port"] = d.port;
            if (d.locating) jd["locating"] = true;
            if (!d.operations.empty()) jd["operations"] = d.operations;
            drives.push_back(jd);
        }
        jc["drives"] = drives;
        json arrays = json::array();
        for (const auto& a : c.arrays) {
            json ja = {{"ref", a.ref}, {"drives", a.drives}};
            if (a.sizeBlocks) ja["sizeBlocks"] = a.sizeBlocks;
            arrays.push_back(ja);
        }
        jc["arrays"] = arrays;
        json lds = json::array();
        for (const auto& l : c.logicalDrives) {
            json ops = json::object();
            for (const auto& kv : l.operations) ops[kv.first] = kv.second;
            json spans = json::array();
            for (const auto& s : l.spans) {
                json js = {{"array", s.arrayRef}, {"startBlock", s.startBlock}};
                if (s.numBlocks) js["numBlocks"] = s.numBlocks;
                spans.push_back(js);
            }
            lds.push_back({{"targetId", l.targetId}, {"seqNum", l.seqNum}, {"name", l.name},
                           {"raidLevel", l.raidLevel}, {"rlq", l.rlq}, {"srl", l.srl},
                           {"stripeSize", l.stripeSize}, {"spans", spans},
                           {"defaultCachePolicy", hex(l.defaultCachePolicy, 2)},
                           {"currentCachePolicy", hex(l.currentCachePolicy, 2)},
                           {"accessPolicy", l.accessPolicy}, {"diskCachePolicy", l.diskCachePolicy},
                           {"noBgi", l.noBgi}, {"consistent", l.consistent},
                           {"encryptionType", l.encryptionType}, {"badBlocks", l.badBlocks},
                           {"operations", ops}});
        }
        jc["logicalDrives"] = lds;
        json spares = json::array();
        for (const auto& s : c.spares)
            spares.push_back({{"deviceId", s.deviceId}, {"arrays", s.arrays}, {"revertible", s.revertible},
                              {"enclAffinity", s.enclAffinity}});
        jc["spares"] = spares;
        const SimBattery& b = c.battery;
        jc["battery"] = {{"present", b.present},
                         {"type", b.type},
                         {"subType", b.subType},
                         {"voltageMv", b.voltageMv},
                         {"currentMa", b.currentMa},
                         {"temperature", b.temperature},
                         {"fwStatus", hex(b.fwStatus, 8)},
                         {"chargerStatus", b.chargerStatus},
                         {"chargePercent", b.chargePercent},
                         {"absoluteChargePercent", b.absoluteChargePercent},
                         {"cycleCount", b.cycleCount},
                         {"designCapacityMah", b.designCapacityMah},
                         {"designVoltageMv", b.designVoltageMv},
                         {"fullCapacityMah", b.fullCapacityMah},
                         {"remainingCapacityMah", b.remainingCapacityMah},
                         {"manufacturer", b.manufacturer},
                         {"deviceName", b.deviceName},
                         {"chemistry", b.chemistry},
                         {"serialNumber", b.serialNumber},
                         {"manufactureDate", b.manufactureDate},
                         {"moduleVersion", b.moduleVersion}};
        json events = json::array();
        for (const auto& e : c.events)
            events.push_back({{"seqNum", e.seqNum}, {"time", e.timeStamp}, {"code", e.code},
                              {"locale", e.locale}, {"class", e.eventClass}, {"text", e.text}});
        jc["events"] = events;
        jc["eventLog"] = {{"clearSeqNum", c.eventClearSeqNum},
                          {"shutdownSeqNum", c.eventShutdownSeqNum},
                          {"bootSeqNum", c.eventBootSeqNum}};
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
        faults.push_back(jf);
    }
    out["faults"] = faults;
    return out;
}

}  // namespace tarnsim
