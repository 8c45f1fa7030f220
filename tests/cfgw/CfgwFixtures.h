// Machines and helpers shared by the configuration-write tests.
#ifndef CFGWFIXTURES_H
#define CFGWFIXTURES_H

#include <cstdint>
#include <string>
#include <vector>

#include "CliHarness.h"

class Controller;
class RaidManager;
class TdxSimAttach;

class CfgwFixtures {
public:
    static constexpr std::uint16_t kEncl = 10;

    // Enclosure 10 with drives 20 to 27 in slots 0 to 7: array 0 {20, 21}
    // holds RAID 1 "Mirror" (target id 0), array 1 {22, 23, 24} RAID 5
    // "Parity" (target id 1); drive 25 is a global hot spare, 26 and 27 are
    // unconfigured good.
    static clitest::StateBuilder configured();
    // The same drives, all unconfigured good, without any configuration.
    static clitest::StateBuilder blank();

    // The RAID manager of the only simulated controller, refreshed.
    static RaidManager* manager(TdxSimAttach& sim);

    // The controller's configuration as the firmware reports it now: its
    // own size field's worth of bytes.
    static std::vector<std::uint8_t> readConfig(Controller* controller);
    // The same with what the firmware sets on its own cleared: every
    // sequence number (drive references in arrays and spares, logical-drive
    // references) and the consistency flag a written logical drive starts
    // without. A save and restore must keep the rest.
    static std::vector<std::uint8_t> comparable(std::vector<std::uint8_t> cfg);

    // Where two byte strings first differ, for failure messages.
    static std::string firstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);

    static std::vector<std::uint8_t> readBytes(const std::string& path);
    static void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // A fixture file of this directory's data folder.
    static std::string dataFile(const std::string& name);
};

#endif
