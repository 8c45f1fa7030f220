// The files the command lines of the sweep tables name (tests/<area>/sweep.txt),
// written into the working directory of every run by the fault sweep and by
// the firmware fuzz target: a settings file, a battery properties file, a
// controller firmware image and a cache-backup module image. The saved
// configuration "saved.cfg" and the machine with a key are made by running
// the program (see FaultSweepTest.cpp, ProgramRun.cpp): the lines below
// that make them are shared.
#ifndef SWEEPFILES_H
#define SWEEPFILES_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sweepfiles {

inline const char kSettingsText[] = "BACKGROUNDRATE = 40\nWRITEBACK = 1\nSASADDRESS = 11:22:33:44:55:66:77:88\n";
// The battery properties file of the lines that set battery properties.
inline const char kBbuPropertiesText[] = "learnDelayInterval = 3\nautoLearnMode = 1\n";

// A one-component image of the controller's family, version 9.0: the
// controller's firmware ("APP ", one block) or the cache-backup module's
// ("QVMC", which need not be whole blocks).
inline std::string firmwareImage(const char* component, std::size_t bytes) {
    std::string image(bytes, '\0');
    const auto put32 = [&image](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) image[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put32(0, 0x30525643u);  // the controller's image family
    image.replace(16, 4, component);
    put32(24, static_cast<std::uint32_t>(bytes));  // the component's size
    put32(28, 128);                                // its version text
    image.replace(128, 3, "9.0");
    return image;
}

// Every file by name.
inline std::vector<std::pair<std::string, std::string>> files() {
    return {{"settings.txt", kSettingsText},
            {"bbu.txt", kBbuPropertiesText},
            {"fw.rom", firmwareImage("APP ", 65536)},
            {"module.rom", firmwareImage("QVMC", 65636)}};
}

// The controller's key: made by this line on the machine the lines run on
// (drive security supported, no key), which every line then holds but
// those that create a key themselves (runsWithoutKey).
inline const std::vector<std::string> kCreateKey = {"-CreateSecurityKey", "-SecurityKey", "Tessel!Key1",
                                                    "-Passphrase",        "Pass+Phrase9", "-KeyID",
                                                    "TS8I-KEY-0001",      "-a0"};
inline bool runsWithoutKey(const std::vector<std::string>& args) {
    return !args.empty() && args[0] == "-CreateSecurityKey";
}

// The saved configuration "saved.cfg": these lines, on the machine with the
// key, add a logical drive (target id 2) on a new array of drive 252:6, the
// first free one, beside the configuration there, which -CfgSave then
// writes whole; a restore of it on the machine takes what is there as it
// stands and adds the new array and its logical drive.
inline const std::vector<std::vector<std::string>> kSavedConfigLines = {
    {"-CfgLdAdd", "-r0[252:6]", "-a0"},
    {"-CfgSave", "-f", "saved.cfg", "-a0"},
};

}  // namespace sweepfiles

#endif
