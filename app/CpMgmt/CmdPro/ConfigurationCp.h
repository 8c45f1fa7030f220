// Base of the processors that create logical drives (-CfgLdAdd,
// -CfgSpanAdd, -CfgEachDskRaid0, -CfgAllFreeDrv, -CfgQuicktierAdd): the
// adapter's RAID manager, whether the drives chosen are solid-state, the
// option getters, the strip-size rule and the steps every creation applies
// to the model's request the same way (strip, cache policies, disk cache,
// the manufacturing defaults, the power-saving level, the association with
// the SSD cache).
#ifndef CONFIGURATIONCP_H
#define CONFIGURATIONCP_H

#include "ArrayList.h"
#include "CommandProcessor.h"
#include "RaidLists.h"
#include "RaidTypes.h"

class Adapter;
class CpController;
class ParsedObject;
class RaidManager;
class UnConfiguredVd;
struct _CV_MFC_DEFAULTS;

class ConfigurationCp : public CommandProcessor {
public:
    ~ConfigurationCp() override;
    bool isDone() override { return true; }

    // The parsed object's option into *out: 0, or -1 without a parsed
    // object (*out unchanged).
    int getWritePolicy(ParsedObject* po, U8* out);
    int getReadPolicy(ParsedObject* po, U8* out);
    int getCachePolicy(ParsedObject* po, U8* out);
    int getWriteCacheBadBBU(ParsedObject* po, U8* out);
    int getEncryptionType(ParsedObject* po, U8* out);
    // The power-saving level: 0, or 255 without a parsed object.
    int getPowerSavingPolicy(ParsedObject* po, U8* out);

    // The strip typed after -strpsz as the firmware's code: the power of
    // two of the strip in drive blocks. *blockSize 0 counts as (and becomes)
    // 512. 0 and code 0xFF when no strip was given; 3 (code 0xFF) for a
    // strip that is no power-of-two number of blocks; -1 without a parsed
    // object.
    int getStripeSize(ParsedObject* po, U8* code, U16* blockSize);

    // The model's code of a RAID level as typed: 0, 1, 5 and 6 as they are,
    // 10, 50 and 60 as 0x20, 0x21 and 0x22, anything else 0xFF.
    static U8 raidLevelCode(U8 typed);

    // Frees every segment of the list, then the list (none is accepted).
    static int deleteArrSpInfoList(ArraySpaceInfoList* list);

protected:
    ConfigurationCp();

    // Whether the adapter takes a new configuration now: 0; the model's
    // status after message 0x36017; 11 after message 0x35078.
    static int checkConfigAllowed(RaidManager* rm, int displayId);
    // Whether the encryption asked for is the adapter's kind: the Harbel
    // OEM's adapters secure logical drives ("Secure"), the others encrypt
    // them with drive or controller keys. 0, or -1 after "Invalid input".
    static int checkEncryptionForOem(Adapter* adapter, U8 encryption);
    // Whether protection information, when `wanted`, is the adapter's: 0;
    // the query's status; -1 after "Adapter Doesn't support PI".
    static int checkPiSupport(Adapter* adapter, bool wanted);

    // Strip, policies and disk cache on a creation request, as the option
    // getters and the adapter give them. A strip code of 0xFF keeps the
    // adapter's default strip in bytes: its code is lowered by the halvings
    // that bring (block size / 512) down to 1.
    void applyStripe(UnConfiguredVd* request, U8 code, U16 blockSize);
    void applyPolicies(ParsedObject* po, UnConfiguredVd* request);
    // The disk cache stays the drives' own on adapters that keep it for
    // solid-state drives: 0, or the adapter query's status (its messages
    // printed).
    int applyDiskCachePolicy(Adapter* adapter, UnConfiguredVd* request);
    // The manufacturing defaults: 0, or -1 (message and log entry) when they
    // cannot be read.
    int readMfcDefaults(CpController* cpController, _CV_MFC_DEFAULTS* defaults);
    // The power-saving level of a new logical drive from the level asked
    // for (25: none asked for), the controller's abilities and the
    // manufacturing defaults; 0 and *out, -1 after the refusal's message,
    // or the status of a controller information that cannot be read.
    int resolvePowerSaving(CpController* cpController, U8 level, const _CV_MFC_DEFAULTS& defaults, U8* out);
    // Adds logical drive `ldNumber` to the association list of the
    // adapter's first SSD-cache logical drive: 0; -1 refused (message);
    // 1 the list cannot be read; else the write's status (low 8 bits).
    int associateWithCachePool(CpController* cpController, U8 ldNumber, ParsedObject* po, RaidManager* rm);

    RaidManager* rmPtr_;
    bool allSSDs;
    bool anySSD;
};

#endif
