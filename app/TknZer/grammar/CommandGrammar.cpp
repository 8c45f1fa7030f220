/*
 * Builds the rule for a whole command line out of token ids. Small functions supply the shared
 * pieces, the add...Forms() functions append alternatives to a vector, commandForms() joins that
 * vector into one choice, and commandLine() adds the global options and the end of the line. The
 * rules fix only which tokens may follow each other; number ranges and the content of texts are
 * not checked here. Options are positional unless a rule uses anyOrder() or spells out several
 * orders.
 */
#include "CommandGrammar.h"

#include "TokenIds.h"

namespace {

typedef GrammarRule R;

// Value tokens.
const unsigned short N = TOKEN_NUMBER;
const unsigned short TEXT = TOKEN_ALPHANUM_CONSTANT;
const unsigned short DEC = TOKEN_DEC_NUMBER;
// A whole bracketed list arrives as one token, so naming several drives takes one ENCL_SLOTS, not
// a repetition.
const unsigned short ENCL_SLOTS = TOKEN_CHANNEL_TARGET_LIST;
const unsigned short NUMBERS = TOKEN_ENCDEVID_LIST;

// Shared pieces.
R adapterOption() { return choice(seq(TOKEN_A, some(N)), TOKEN_AALL); }
// For commands that address exactly one adapter: A 0 fits, while A 0 1 and TOKEN_AALL are refused.
R singleAdpOption() { return seq(TOKEN_A, N); }
R vdIdOption() { return choice(seq(TOKEN_L, some(N)), TOKEN_LALL); }
R singleVdIdOption() { return seq(TOKEN_L, N); }
// Several numbers are allowed but not TOKEN_LALL, which is what sets this apart from vdIdOption().
R multipleVdIdOption() { return seq(TOKEN_L, some(N)); }
R pdIdList() { return seq(TOKEN_PHYSDRV, ENCL_SLOTS); }
R fileName() { return seq(TOKEN_F, TEXT); }
R raidOption() { return seq(TOKEN_R, N); }
R arrayNum() { return seq(TOKEN_ARRAY, N); }
R enclNumber() { return seq(TOKEN_ENCL, N); }
// Exactly one operation. The commands that use this share the full set, so a word added here
// becomes valid for clear, rebuild and copyback alike.
R pdOperationOption() {
    return choice(TOKEN_START, TOKEN_STOP, TOKEN_SHOWPROG, TOKEN_PROGDSPLY, TOKEN_SUSPEND, TOKEN_RESUME);
}
// Write, read, cache and bad-battery policy, each at most once, any order.
R vdAddPropOption() {
    return anyOrder(choice(TOKEN_WT, TOKEN_WB), choice(TOKEN_RA, TOKEN_ADRA, TOKEN_NORA),
                    choice(TOKEN_CACHED, TOKEN_DIRECT), choice(TOKEN_CACHEDBADBBU, TOKEN_NOCACHEDBADBBU));
}
// The unit is a token of its own and may be absent: SZ 1.5 GB is TOKEN_SZ, TOKEN_DEC_NUMBER,
// TOKEN_GB, and SZ 100 ends after the number.
R vdSize() { return seq(TOKEN_SZ, choice(N, DEC), opt(choice(TOKEN_MB, TOKEN_GB, TOKEN_TB))); }
R stripSize() { return seq(TOKEN_STRPSZ, N); }
R cfgEncryptType() { return choice(TOKEN_FDE, TOKEN_CTRLBASED, TOKEN_SECURE); }
R vdPowerSavingOptions() {
    return choice(TOKEN_NONE, TOKEN_MAXIMUM, TOKEN_AUTOMATIC, TOKEN_DEFAULT, TOKEN_MAXIMUMWITHOUTCACHING);
}
// Four separate number tokens, of which only the count is checked: three or five numbers are
// refused, but 99 passes in each position.
R fourNumbers() { return seq(N, N, N, N); }
R snapshotTime() { return seq(TOKEN_SNAPSHOTTIME, fourNumbers()); }
R viewTime() { return seq(TOKEN_VIEWTIME, fourNumbers()); }
// Takes TOKEN_ALPHANUM_CONSTANT only; a value that was scanned as TOKEN_NUMBER does not match and
// needs number() instead.
R text(unsigned short keyword) { return seq(keyword, TEXT); }
R number(unsigned short keyword) { return seq(keyword, N); }

// keyword followed by the adapter selection, for each keyword.
void addAdapterOnly(std::vector<R>& forms, std::initializer_list<unsigned short> keywords) {
    // Adds one alternative per keyword, so a command without options of its own needs only its id
    // in the caller's list.
    for (unsigned short k : keywords) {
        forms.push_back(seq(k, adapterOption()));
    }
}

// Adapter properties that take a number when set.
const std::initializer_list<unsigned short> kNumericAdapterProperties = {
    TOKEN_REBUILDRATE,
    TOKEN_PATROLREADRATE,
    TOKEN_BGIRATE,
    TOKEN_CCRATE,
    TOKEN_RECONRATE,
    TOKEN_SPINUPDRIVECOUNT,
    TOKEN_SPINUPDELAY,
    TOKEN_COERCIONMODE,
    TOKEN_DISKWRITECACHEENABLE,
    TOKEN_CLUSTERENABLE,
    TOKEN_CACHEFLUSHINTERVAL,
    TOKEN_PREDFAILPOLLINTERVAL,
    TOKEN_BATWARNDSBL,
    TOKEN_ECCBUCKETSIZE,
    TOKEN_ECCBUCKETLEAKRATE,
    TOKEN_ABORTCCONERROR,
    TOKEN_COPYBACKDSBL,
    TOKEN_AUTODETECTBACKPLANEDSBL,
    TOKEN_SMARTCPYBKENBL,
    TOKEN_SSDSMARTCPYBKENBL,
    TOKEN_LOADBALANCEMODE,
    TOKEN_USEFDEONLYENCRYPT,
    TOKEN_PRCORRECTUNCFGDAREAS,
    TOKEN_MAINTAINPDFAILHISTORYENBL,
    TOKEN_ENBLSPINDOWNUNCONFIGDRVS,
    TOKEN_EXPOSEENCLDEVICESENBL,
    TOKEN_RSTRHOTSPAREONINSERT,
    TOKEN_DISABLEOCR,
    TOKEN_BOOTWITHPINNEDCACHE,
    TOKEN_DSBLSPINDOWNHSP,
    TOKEN_SPINDOWNTIME,
    TOKEN_ENABLEJBOD,
    TOKEN_DSBLCACHEBYPASS,
    TOKEN_SECUREALLPDS,
    TOKEN_SECURITYKEYPERPD,
    TOKEN_USEDISKACTIVITYFORLOCATE,
    TOKEN_SPINUPENCDRVCNT,
    TOKEN_SPINUPENCDELAY,
    TOKEN_DPMENABLE,
    TOKEN_ENABLEEGHSP,
    TOKEN_ENABLEEUG,
    TOKEN_ENABLEESMARTER,
    TOKEN_PREVENTPIIMPORT,
    TOKEN_ENBLPI,
    TOKEN_SUPPORTSSDPATROLREAD,
    TOKEN_FORCESGPIO,
};

// Adapter properties that take a number and the '%' sign when set.
const std::initializer_list<unsigned short> kSpaceAdapterProperties = {TOKEN_DEFAULTSNAPSHOTSPACE,
                                                                       TOKEN_DEFAULTVIEWSPACE, TOKEN_AUTOSNAPSHOTSPACE};

// Accepts exactly one property per line, then the adapters. The alternatives are gathered in a
// vector because the loops supply a varying number of them, and choiceOf() takes a vector where
// choice() takes separate arguments.
R adpSetProp() {
    std::vector<R> p;
    // adpGetProp() walks the same list without the number, so an id added to it becomes both
    // settable and readable.
    for (unsigned short k : kNumericAdapterProperties) {
        p.push_back(seq(k, N));
    }
    // These words carry their setting in the keyword itself and take no number.
    for (unsigned short k : {TOKEN_ALARMENBL, TOKEN_ALARMDSBL, TOKEN_ALARMSILENCE, TOKEN_NCQENBL, TOKEN_NCQDSBL,
                             TOKEN_AUTOENHANCEDIMPORTENBL, TOKEN_AUTOENHANCEDIMPORTDSBL}) {
        p.push_back(R(k));
    }
    // The percent sign is a separate, required token: a property, 10 and % fit, while the property
    // and 10 alone are refused.
    for (unsigned short k : kSpaceAdapterProperties) {
        p.push_back(seq(k, N, TOKEN_PERCENT));
    }
    // The same words as vdPowerSavingOptions() except TOKEN_DEFAULT, which is not accepted as the
    // value of the default policy.
    p.push_back(
        seq(TOKEN_DEFAULTLDPSPOLICY, choice(TOKEN_NONE, TOKEN_MAXIMUM, TOKEN_AUTOMATIC, TOKEN_MAXIMUMWITHOUTCACHING)));
    // Interval and time are set together and in this order; neither can be given alone.
    p.push_back(seq(TOKEN_DISABLELDPS, TOKEN_INTERVAL, N, TOKEN_TIME, N));
    // The number after TOKEN_PERFMODE may stand alone. Once TOKEN_MAXFLUSHLINES and its number
    // follow, one of the two last options is required, so PERFMODE 1 MAXFLUSHLINES 4 A 0 is
    // refused at TOKEN_A.
    p.push_back(
        seq(TOKEN_PERFMODE, N,
            opt(seq(TOKEN_MAXFLUSHLINES, N, choice(number(TOKEN_NUMIOSTOORDER), number(TOKEN_MAXPDLATENCYMS))))));
    return seq(TOKEN_ADPSETPROP, choiceOf(p), adapterOption());
}

// The reading counterpart of adpSetProp(): the property names stand bare, without number, percent
// sign or policy word.
R adpGetProp() {
    std::vector<R> g;
    for (unsigned short k : kNumericAdapterProperties) {
        g.push_back(R(k));
    }
    for (unsigned short k : kSpaceAdapterProperties) {
        g.push_back(R(k));
    }
    // Some of these can also be set, but in a shape of their own (TOKEN_DEFAULTLDPSPOLICY,
    // TOKEN_DISABLELDPS, TOKEN_PERFMODE); the others appear only in this reading form.
    for (unsigned short k : {TOKEN_ALARMDSPLY, TOKEN_NCQDSPLY, TOKEN_AUTOENHANCEDIMPORTDSPLY, TOKEN_DEFAULTLDPSPOLICY,
                             TOKEN_DISABLELDPS, TOKEN_PERFMODE, TOKEN_ECCBUCKETCOUNT, TOKEN_WBSUPPORT,
                             TOKEN_DISABLELDPSINTERVAL, TOKEN_DISABLELDPSTIME, TOKEN_PERFMODEVALUES}) {
        g.push_back(R(k));
    }
    return seq(TOKEN_ADPGETPROP, choiceOf(g), adapterOption());
}

// Appends the forms that act on the adapter itself. Each one ends with the adapter selection, and
// the choice between adp and adp1 decides whether a command may address several adapters or just
// one.
void addAdapterForms(std::vector<R>& f) {
    R adp = adapterOption();
    R adp1 = singleAdpOption();
    R file = fileName();
    R readOrWrite = choice(TOKEN_READ, TOKEN_WRITE);
    R connectors = choice(seq(TOKEN_CONNECTOR, some(N)), TOKEN_CONNECTORALL);

    f.push_back(adpSetProp());
    f.push_back(adpGetProp());
    f.push_back(seq(TOKEN_ADPBIOS,
                    choice(TOKEN_ENBL, TOKEN_DSBL, TOKEN_SOE, TOKEN_BE, TOKEN_ENBLAUTOSELECTBOOTLD,
                           TOKEN_DSBLAUTOSELECTBOOTLD, TOKEN_DSPLY, TOKEN_HCOE, TOKEN_HSM),
                    adp));
    // One target rule serves both set and unset, and TOKEN_GET takes none. A logical drive is
    // limited to one number, but the bracketed list is a single token, so its number of entries is
    // not limited here.
    R bootTarget = choice(singleVdIdOption(), pdIdList());
    f.push_back(
        seq(TOKEN_ADPBOOTDRIVE, choice(seq(TOKEN_SET, bootTarget), seq(TOKEN_UNSET, bootTarget), TOKEN_GET), adp));
    f.push_back(seq(TOKEN_ADPAUTORBLD, choice(TOKEN_ENBL, TOKEN_DSBL, TOKEN_DSPLY), adp));
    f.push_back(seq(TOKEN_ADPSETTIME, fourNumbers(), adp));
    f.push_back(seq(TOKEN_ADPSETVERIFY, file, adp));
    f.push_back(seq(TOKEN_ADPSETVERIFYRAW, file, adp));
    f.push_back(seq(TOKEN_BBUMFGSET, file, adp));
    f.push_back(seq(TOKEN_ADPSETTINGS, readOrWrite, file, adp1));
    // At most one of the four data words may precede the file.
    f.push_back(seq(TOKEN_ADPFACTORYSETTINGS,
                    opt(choice(TOKEN_SETMFGDATA, TOKEN_SETMFCDATA, TOKEN_SETPCIDATA, TOKEN_SETSASADDRESS)), file,
                    adp1));
    f.push_back(seq(TOKEN_ADPMFGSET, file, adp1));
    f.push_back(seq(TOKEN_ADPSETSASA, TEXT, adp1));
    f.push_back(seq(TOKEN_ADPSETSUBOEMID, TEXT, adp1));
    f.push_back(seq(TOKEN_ADPGETSUBOEMID, adp1));
    // Three of the numbers carry no keyword, so only their position tells them apart: one before
    // the page type and two after it.
    f.push_back(seq(TOKEN_ADPCFGPAGE, readOrWrite, N, text(TOKEN_PAGETYPE), N, N, file, adp1));
    // Bus and slave address come as a pair; the forms below make the pair optional, not its
    // halves.
    R busAddress = seq(TOKEN_BUS, N, TOKEN_SLAVEADDR, N);
    // Reading and writing treat the range differently. In a read, TOKEN_START is accepted only
    // together with a size: START 0 SZ 16 or SZ 16 fits, START 0 alone is refused. In a write,
    // TOKEN_START may stand alone and TOKEN_SZ is not accepted.
    f.push_back(seq(
        TOKEN_ADPHWDEVICE,
        choice(seq(TOKEN_READ, TOKEN_DEVICETYPE, N, opt(busAddress), opt(seq(opt(number(TOKEN_START)), TOKEN_SZ, N))),
               seq(TOKEN_WRITE, TOKEN_DEVICETYPE, N, opt(busAddress), opt(number(TOKEN_START)))),
        file, adp1));
    // The file is optional when reading the data and required by the setting form that follows.
    f.push_back(seq(TOKEN_ADPGETVPD, opt(file), adp1));
    f.push_back(seq(TOKEN_ADPSETVPD, file, adp1));
    // Both offsets are texts, not numbers. Either may be left out, but the start must precede the
    // end when both are given.
    f.push_back(seq(TOKEN_ADPNVRAM, choice(seq(TOKEN_READ, file), seq(TOKEN_WRITE, file), TOKEN_CLEAR),
                    opt(text(TOKEN_STARTOFFSET)), opt(text(TOKEN_ENDOFFSET)), adp1));
    f.push_back(seq(TOKEN_ADPGETCONNECTORMODE, connectors, adp));
    f.push_back(seq(TOKEN_ADPSETCONNECTORMODE, choice(TOKEN_INTERNAL, TOKEN_EXTERNAL, TOKEN_AUTO), connectors, adp));
    f.push_back(seq(TOKEN_DIRECTPDMAPPING, choice(TOKEN_DSPLY, TOKEN_ENBL, TOKEN_DSBL), adp));
    f.push_back(seq(TOKEN_PCISETLINKSPEED, N, adp));
    f.push_back(seq(TOKEN_ADPINFOCOMPARE,
                    choice(text(TOKEN_CHECKFW), text(TOKEN_CHECKID), number(TOKEN_CHECKBATT), number(TOKEN_CHECKDIMM)),
                    adp));
}

// Appends the forms for physical drives and enclosures. Drives are named by an enclosure:slot list
// (pds), whole enclosures by a number (encl), and the target normally stands just before the file
// or the adapter.
void addDriveForms(std::vector<R>& f) {
    R adp = adapterOption();
    R adp1 = singleAdpOption();
    R pds = pdIdList();
    R file = fileName();
    R op = pdOperationOption();
    R encl = enclNumber();

    for (unsigned short k : {TOKEN_PDINFO, TOKEN_PDONLINE, TOKEN_PDOFFLINE, TOKEN_PDMARKMISSING, TOKEN_PDMAKEJBOD}) {
        f.push_back(seq(k, pds, adp));
    }
    // The position of the extra word differs by command: TOKEN_FORCE follows the drives here,
    // while TOKEN_UNDO precedes them in the next form.
    f.push_back(seq(TOKEN_PDMAKEGOOD, pds, opt(TOKEN_FORCE), adp));
    f.push_back(seq(TOKEN_PDPRPRMV, opt(TOKEN_UNDO), pds, adp));
    R arrays = seq(TOKEN_ARRAY, some(N));
    // A dedicated spare needs its arrays. The enclosure word may stand before or after them, hence
    // two alternatives, but not in both places: DEDICATED ENCLAFFINITY ARRAY 0 and DEDICATED ARRAY
    // 0 ENCLAFFINITY both fit. TOKEN_NONREVERTIBLE comes last in each, and removal takes no
    // qualifier.
    f.push_back(seq(
        TOKEN_PDHSP,
        choice(seq(TOKEN_SET, opt(TOKEN_ENCLAFFINITY), opt(TOKEN_NONREVERTIBLE)),
               seq(TOKEN_SET, TOKEN_DEDICATED, arrays, opt(TOKEN_ENCLAFFINITY), opt(TOKEN_NONREVERTIBLE)),
               seq(TOKEN_SET, TOKEN_DEDICATED, opt(TOKEN_ENCLAFFINITY), arrays, opt(TOKEN_NONREVERTIBLE)), TOKEN_RMV),
        pds, adp));
    f.push_back(seq(TOKEN_PDCLEAR, op, pds, adp));
    f.push_back(seq(TOKEN_PDRBLD, op, pds, adp));
    f.push_back(seq(TOKEN_PDCPYBK, op, pds, adp));
    // Start or stop may be left out here, whereas the enclosure form of locate requires one of
    // them.
    f.push_back(seq(TOKEN_PDLOCATE, opt(choice(TOKEN_START, TOKEN_STOP)), pds, adp));
    f.push_back(seq(TOKEN_PDREPLACEMISSING, pds, arrayNum(), number(TOKEN_ROW), adp1));
    // TOKEN_OFFLINE can open all three alternatives, and a later token tells them apart.
    // TOKEN_FORCEACTIVATE is accepted only ahead of an enclosure device list, which is a plain
    // number list such as [8,9] and not enclosure:slot pairs.
    f.push_back(seq(TOKEN_PDFWDOWNLOAD,
                    choice(seq(opt(TOKEN_OFFLINE), pds), seq(opt(TOKEN_OFFLINE), TOKEN_SATABRIDGE, pds),
                           seq(opt(TOKEN_OFFLINE), opt(TOKEN_FORCEACTIVATE), TOKEN_ENCDEVID, NUMBERS)),
                    file, opt(number(TOKEN_MODE)), adp));
    f.push_back(seq(TOKEN_PDATAIDDATA, pds, file, adp1));
    f.push_back(seq(TOKEN_PHYINFO, number(TOKEN_PHY), adp));
    f.push_back(seq(TOKEN_PHYSETLINKSPEED, number(TOKEN_PHY), N, adp));
    // TOKEN_RA is the same id that vdAddPropOption() uses for a cache setting; here its place
    // after TOKEN_DSPLY or TOKEN_CLEAR makes it a counter name.
    R counters = choice(TOKEN_EXT, TOKEN_LCT, TOKEN_HIST, TOKEN_RA);
    // Only the display form can be narrowed to certain drives; a clear followed by TOKEN_PHYSDRV
    // is refused.
    f.push_back(seq(TOKEN_DPMSTAT, choice(seq(TOKEN_DSPLY, counters, opt(pds)), seq(TOKEN_CLEAR, counters)), adp));
    f.push_back(seq(TOKEN_SHOWPDLIST, encl, adp));
    f.push_back(seq(TOKEN_ENCLLOCATE, choice(TOKEN_START, TOKEN_STOP), encl, adp));
    f.push_back(seq(TOKEN_ENCLFWDOWNLOAD, encl, text(TOKEN_ESM), file, adp));
    f.push_back(seq(TOKEN_SETFACDEFAULT, encl, text(TOKEN_ESM), adp));
    // No word yields TOKEN_SHOWVPD_PAGE, so no line takes this form.
    f.push_back(seq(TOKEN_SHOWVPD, TOKEN_SHOWVPD_PAGE, N, encl, adp));
}

// Returns the part after TOKEN_SNAPSHOT, which addLogicalDriveForms() puts in front. Each
// alternative carries its own drive and adapter selection, because some take one logical drive,
// some take several, and TOKEN_GETVIEWINFO takes none. TOKEN_CREATEVIEW appears twice: inside
// TOKEN_TAKESNAPSHOT it needs no time, while as a subcommand it must name the snapshot by its four
// numbers. TOKEN_AUTOSNAPSHOT is a bare word after TOKEN_ENBL but takes a number after
// TOKEN_SETPROP.
R snapshotForms() {
    R adp = adapterOption();
    R ld1 = singleVdIdOption();
    R ldm = multipleVdIdOption();
    R access = choice(TOKEN_RW, TOKEN_RO, TOKEN_BLOCKED);
    R forceOrYes = choice(TOKEN_FORCE, TOKEN_Y);
    R viewName = text(TOKEN_VIEWNAME);
    R size = number(TOKEN_SZ);
    return choice(
        seq(TOKEN_DSBL, ld1, adp),
        seq(TOKEN_ENBL, opt(size), number(TOKEN_SNAPSHOTREPOSITORYLD), opt(TOKEN_AUTOSNAPSHOT),
            opt(TOKEN_AUTODELETEOLDESTSNAPSHOT), ld1, adp),
        seq(TOKEN_SETPROP, choice(number(TOKEN_AUTOSNAPSHOT), number(TOKEN_AUTODELETEOLDESTSNAPSHOT)), ld1, adp),
        seq(TOKEN_TAKESNAPSHOT, opt(text(TOKEN_SNAPSHOTNAME)),
            opt(seq(TOKEN_CREATEVIEW, opt(viewName), opt(access), opt(size))), ldm, adp),
        seq(TOKEN_DELETESNAPSHOT, opt(choice(snapshotTime(), TOKEN_ALL)), opt(forceOrYes), ldm, adp),
        seq(TOKEN_CREATEVIEW, snapshotTime(), opt(viewName), opt(access), opt(size), ld1, adp),
        seq(TOKEN_DELETEVIEW, opt(snapshotTime()), ld1, adp),
        seq(TOKEN_ROLLBACK, snapshotTime(), opt(forceOrYes), ld1, adp),
        seq(TOKEN_INFO, opt(choice(snapshotTime(), viewTime())), ld1, adp), seq(TOKEN_CLEAN, ld1, adp),
        seq(TOKEN_GETVIEWINFO, opt(number(TOKEN_VIEWTARGETID)), adp));
}

// Appends the forms for logical drives. The operation comes first, then the drives, then the
// adapter; a few forms put TOKEN_FORCE between the drives and the adapter.
void addLogicalDriveForms(std::vector<R>& f) {
    R adp = adapterOption();
    R adp1 = singleAdpOption();
    R lds = vdIdOption();
    R pds = pdIdList();

    // Commands that need nothing but a target. A keyword belongs in this list only if it takes no
    // option of its own.
    for (unsigned short k : {TOKEN_LDINFO, TOKEN_GETLDEXPANSIONINFO, TOKEN_LDMAKESECURE, TOKEN_LDBBMCLR,
                             TOKEN_GETBBTENTRIES, TOKEN_LDBREAKMIRROR, TOKEN_LDVIEWMIRROR, TOKEN_CFGQUICKTIERDEL}) {
        f.push_back(seq(k, lds, adp));
    }
    f.push_back(seq(TOKEN_LDEXPANSION, number(TOKEN_P), opt(TOKEN_DONTEXPANDARRAY), lds, adp));
    // One property per line, and of these only TOKEN_NAME takes a value. TOKEN_IMMEDIATE may
    // follow whichever property was chosen.
    f.push_back(seq(TOKEN_LDSETPROP,
                    choice(TOKEN_DSBLPI, TOKEN_CACHED, TOKEN_DIRECT, TOKEN_WT, TOKEN_WB, TOKEN_FORCEDWB, TOKEN_RA,
                           TOKEN_ADRA, TOKEN_NORA, TOKEN_CACHEDBADBBU, TOKEN_NOCACHEDBADBBU, TOKEN_RW, TOKEN_RO,
                           TOKEN_BLOCKED, TOKEN_REMOVEBLOCKED, text(TOKEN_NAME), TOKEN_ENDSKCACHE, TOKEN_DISDSKCACHE,
                           TOKEN_CONSISTENT, TOKEN_INCONSISTENT),
                    opt(TOKEN_IMMEDIATE), lds, adp));
    // Reading asks for a group where setting names a value: TOKEN_CACHE here stands against words
    // such as TOKEN_CACHED or TOKEN_WT above. TOKEN_NAME is accepted without its text.
    f.push_back(seq(
        TOKEN_LDGETPROP,
        choice(TOKEN_CACHE, TOKEN_ACCESS, TOKEN_DSKCACHE, TOKEN_NAME, TOKEN_CONSISTENCY, TOKEN_PSPOLICY, TOKEN_DSBLPI),
        lds, adp));
    // TOKEN_FULL belongs to the start alternative alone, so STOP FULL is refused; TOKEN_FORCE is
    // bound to the start in the same way in the next form.
    f.push_back(seq(TOKEN_LDINIT,
                    choice(seq(TOKEN_START, opt(TOKEN_FULL)), TOKEN_STOP, TOKEN_SHOWPROG, TOKEN_PROGDSPLY), lds, adp));
    f.push_back(seq(TOKEN_LDCC,
                    choice(seq(TOKEN_START, opt(TOKEN_FORCE)), TOKEN_STOP, TOKEN_SHOWPROG, TOKEN_PROGDSPLY,
                           TOKEN_SUSPEND, TOKEN_RESUME),
                    lds, adp));
    f.push_back(seq(TOKEN_LDBI,
                    choice(TOKEN_ENBL, TOKEN_DSBL, TOKEN_GETSETTING, TOKEN_STOP, TOKEN_SHOWPROG, TOKEN_PROGDSPLY,
                           TOKEN_SUSPEND, TOKEN_RESUME),
                    lds, adp));
    // Works on one logical drive of one adapter. A start must give the RAID level and may add or
    // remove drives, not both: START R 5 ADD PHYSDRV [252:3] L 0 A 0 fits.
    f.push_back(seq(TOKEN_LDRECON,
                    choice(seq(TOKEN_START, raidOption(), opt(choice(seq(TOKEN_ADD, pds), seq(TOKEN_RMV, pds)))),
                           TOKEN_SHOWPROG, TOKEN_PROGDSPLY, TOKEN_SUSPEND, TOKEN_RESUME),
                    singleVdIdOption(), opt(TOKEN_FORCE), adp1));
    f.push_back(seq(TOKEN_LDJOINMIRROR, number(TOKEN_DATASRC), opt(TOKEN_FORCE), lds, adp));
    f.push_back(seq(TOKEN_LDSETPOWERPOLICY, vdPowerSavingOptions(), lds, adp));
    f.push_back(seq(TOKEN_DISCARDPRESERVEDCACHE, lds, opt(TOKEN_FORCE), adp));
    R pattern = text(TOKEN_ERASEPATTERN);
    // The number of patterns depends on the type: at most one after TOKEN_SIMPLE, at most two
    // after the other types, each with its own TOKEN_ERASEPATTERN.
    R eraseType = choice(seq(TOKEN_SIMPLE, opt(pattern)),
                         seq(choice(TOKEN_NORMAL, TOKEN_THOROUGH), opt(seq(pattern, opt(pattern)))));
    // A start overwrites data: it is confirmed with -Force after its target.
    f.push_back(seq(TOKEN_SECUREERASE,
                    choice(seq(TOKEN_START, eraseType, opt(TOKEN_DELETEVD), choice(lds, pds), opt(TOKEN_FORCE)),
                           seq(choice(TOKEN_STOP, TOKEN_SHOWPROG, TOKEN_PROGDSPLY), choice(lds, pds))),
                    adp));
    f.push_back(seq(TOKEN_SNAPSHOT, snapshotForms()));
}

// Cache settings and stripe size, in either order.
R propsAndStripe() {
    // The stripe size stands before or after the whole group of cache settings but not inside it:
    // WB RA STRPSZ 64 and STRPSZ 64 WB RA fit, while WB STRPSZ 64 RA is refused. A line with just
    // one of the two pieces matches both alternatives.
    return choice(seq(vdAddPropOption(), opt(stripSize())), seq(opt(stripSize()), vdAddPropOption()));
}

// Logical-drive sizes and stripe size: sizes then stripe, or stripe then sizes.
R sizesAndStripe() { return choice(seq(many(vdSize()), opt(stripSize())), seq(opt(stripSize()), many(vdSize()))); }

// Appends the forms that create, delete, save and restore configurations, and the TOKEN_LUMO
// commands. The creating forms are long fixed sequences of optional parts, so moving a part
// changes which typed orders are accepted.
void addConfigurationForms(std::vector<R>& f) {
    R adp = adapterOption();
    R adp1 = singleAdpOption();
    R lds = vdIdOption();
    R pds = pdIdList();
    R file = fileName();
    // These two already contain opt(), so the forms below list them directly; encryption always
    // precedes power saving.
    R encryption = opt(cfgEncryptType());
    R power = opt(vdPowerSavingOptions());

    // After the required RAID level and drive list the rest is optional, but in this order. Sizes
    // and stripe size cannot be mixed: SZ 10 SZ 20 STRPSZ 64 fits, SZ 10 STRPSZ 64 SZ 20 is
    // refused.
    f.push_back(seq(TOKEN_CFGLDADD, raidOption(), ENCL_SLOTS, vdAddPropOption(), sizesAndStripe(),
                    opt(seq(TOKEN_HSP, ENCL_SLOTS)), opt(number(TOKEN_AFTERLD)), encryption, power, opt(TOKEN_CACHE),
                    opt(TOKEN_ENBLPI), opt(TOKEN_FORCE), adp1));
    R arrayPart = seq(arrayNum(), ENCL_SLOTS);
    // Not the same ending as for TOKEN_CFGLDADD: here TOKEN_CACHE follows TOKEN_FORCE, and it
    // cannot be combined with TOKEN_ENBLPI. Accepted are nothing, FORCE, ENBLPI, ENBLPI FORCE,
    // CACHE and FORCE CACHE.
    R tail = opt(choice(TOKEN_FORCE, seq(TOKEN_ENBLPI, opt(TOKEN_FORCE)), TOKEN_CACHE, seq(TOKEN_FORCE, TOKEN_CACHE)));
    // One array part followed by some(arrayPart) demands at least two arrays, so ARRAY 0 with its
    // drives alone is refused.
    f.push_back(seq(TOKEN_CFGSPANADD, raidOption(), arrayPart, some(arrayPart), vdAddPropOption(), sizesAndStripe(),
                    opt(number(TOKEN_AFTERLD)), encryption, power, tail, adp1));
    f.push_back(
        seq(TOKEN_CFGEACHDSKRAID0, propsAndStripe(), encryption, power, opt(TOKEN_CACHE), opt(TOKEN_ENBLPI), adp));
    // TOKEN_DEDICATED must come right after TOKEN_HSPTYPE; the other two words may follow in
    // either order. The form below accepts this piece only after a hot spare count.
    R hotSpareType = seq(TOKEN_HSPTYPE, opt(TOKEN_DEDICATED), anyOrder(TOKEN_ENCLAFFINITY, TOKEN_NONREVERTIBLE));
    f.push_back(seq(TOKEN_CFGALLFREEDRV, raidOption(), opt(TOKEN_SATAONLY), opt(number(TOKEN_SPANCOUNT)),
                    propsAndStripe(), opt(seq(TOKEN_HSPCOUNT, N, opt(hotSpareType))), encryption, power,
                    opt(TOKEN_CACHE), opt(TOKEN_ENBLPI), adp1));
    // The RAID level is optional here, unlike in the other forms that use raidOption().
    f.push_back(seq(TOKEN_CFGQUICKTIERADD, opt(raidOption()), pds, opt(text(TOKEN_NAME)),
                    opt(choice(TOKEN_WT, TOKEN_WB, TOKEN_FORCEDWB)), opt(seq(TOKEN_ASSIGN, lds)), adp1));
    f.push_back(seq(TOKEN_QUICKTIER, choice(TOKEN_ASSIGN, TOKEN_REMOVE), lds, adp));
    f.push_back(seq(TOKEN_CFGCLR, opt(TOKEN_FORCE), adp));
    f.push_back(seq(TOKEN_CFGLDDEL, lds, opt(TOKEN_FORCE), adp));
    f.push_back(seq(TOKEN_CFGSAVE, file, adp1));
    f.push_back(seq(TOKEN_CFGRESTORE, file, adp1));
    // TOKEN_SCAN takes no number, the other actions may take one. At most one of key and pass
    // phrase is accepted, after the action and before the adapter.
    f.push_back(seq(TOKEN_CFGFOREIGN,
                    choice(TOKEN_SCAN, seq(choice(TOKEN_DSPLY, TOKEN_PREVIEW, TOKEN_IMPORT, TOKEN_CLEAR), opt(N))),
                    opt(choice(text(TOKEN_SECURITYKEY), text(TOKEN_PASSPHRASE))), adp));
    f.push_back(seq(TOKEN_SHOWSUMMARY, opt(file), adp));
    R configured = opt(choice(TOKEN_CONFIGURED, TOKEN_UNCONFIGURED));
    // These commands end without an adapter selection, so a TOKEN_A after them is refused.
    f.push_back(seq(TOKEN_LUMO, choice(text(TOKEN_ADDVD), text(TOKEN_REMVD), seq(TOKEN_VDLIST, configured),
                                       seq(TOKEN_ADDCDEV, TEXT, opt(TOKEN_FORCE)), text(TOKEN_REMCDEV),
                                       seq(TOKEN_CDEVLIST, configured), text(TOKEN_ONLINEVD), TOKEN_CONFIGINFO,
                                       TOKEN_PERFSTATS, TOKEN_QUICKTIEROHCLCONFIGURATION,
                                       seq(TOKEN_ZIPCARDINFO, choice(number(TOKEN_I), TOKEN_IALL)))));
}

// Appends the forms for logs, patrol and consistency schedules, firmware, battery and performance
// data. startTime and delay are shared by the two schedule commands.
void addMaintenanceForms(std::vector<R>& f) {
    R adp = adapterOption();
    R file = fileName();
    R lds = vdIdOption();
    R startTime = seq(TOKEN_SETSTARTTIME, N, N);
    R delay = number(TOKEN_SETDELAY);

    // Any subset of the four classes in any order, each once: CRITICAL INFO fits, INFO INFO is
    // refused.
    R eventFilter = anyOrder(TOKEN_INFO, TOKEN_WARNING, TOKEN_CRITICAL, TOKEN_FATAL);
    // The class filter and the optional file apply only to the alternatives that fetch events.
    // TOKEN_GETCCINCON requires a file and logical drives instead.
    f.push_back(seq(TOKEN_ADPEVENTLOG,
                    choice(TOKEN_GETEVENTLOGINFO, TOKEN_CLEAR, seq(TOKEN_GETCCINCON, file, lds),
                           seq(choice(TOKEN_GETEVENTS, TOKEN_GETSINCEREBOOT, TOKEN_GETSINCESHUTDOWN,
                                      TOKEN_INCLUDEDELETED, number(TOKEN_GETLATEST)),
                               eventFilter, opt(file))),
                    adp));
    f.push_back(seq(TOKEN_FWTERMLOG,
                    choice(TOKEN_BBUON, TOKEN_BBUOFF, TOKEN_BBUOFFTEMP, TOKEN_BBUGET, TOKEN_CLEAR, TOKEN_DSPLY), adp));
    f.push_back(seq(TOKEN_ADPDIAG, opt(N), adp));
    f.push_back(seq(TOKEN_ADPPR,
                    choice(TOKEN_ENBLAUTO, TOKEN_ENBLMAN, TOKEN_DSBL, TOKEN_START, TOKEN_STOP, TOKEN_INFO, delay,
                           startTime, number(TOKEN_MAXCONCURRENTPD), TOKEN_SUSPEND, TOKEN_RESUME,
                           TOKEN_SSDPATROLREADENBL, TOKEN_SSDPATROLREADDSBL),
                    adp));
    // The same keyword as the delay option of TOKEN_ADPPR and TOKEN_ADPCCSCHED, here as a command
    // in its own right; its place as first token decides.
    f.push_back(seq(TOKEN_SETDELAY, N, adp));
    // With a mode, exclusions, start time and delay may be combined in that order. Without a mode
    // only one of start time and delay fits, so SETSTARTTIME 1 2 SETDELAY 3 is refused. Excluded
    // drives must be listed by number; TOKEN_LALL is not accepted there.
    f.push_back(seq(TOKEN_ADPCCSCHED,
                    choice(TOKEN_INFO, TOKEN_DSBL,
                           seq(choice(TOKEN_MODESEQ, TOKEN_MODECONC), opt(seq(TOKEN_EXCLUDELD, TOKEN_L, some(N))),
                               opt(startTime), opt(delay)),
                           startTime, delay),
                    adp));
    R checks = anyOrder(TOKEN_NOSIGCHK, TOKEN_NOVERCHK);
    // The reset word must precede the two check words, which may themselves be swapped, and the
    // type number comes last.
    f.push_back(seq(TOKEN_ADPFWFLASH, file, opt(TOKEN_RESETNOW), checks, opt(number(TOKEN_FWTYPE)), adp));
    f.push_back(seq(TOKEN_ADPUPDATEPERSISTENTPAGE, choice(seq(file, checks), TOKEN_CLEAR), adp));
    f.push_back(seq(TOKEN_ADPM0FLASH, file));
    f.push_back(seq(TOKEN_ADPFWDUMP, opt(file)));
    R battery = choice(TOKEN_GETBBUSTATUS, TOKEN_GETBBUCAPACITYINFO, TOKEN_GETBBUDESIGNINFO, TOKEN_BBULEARN,
                       TOKEN_GETBBUPROPERTIES, TOKEN_BBUMFGSLEEP, TOKEN_BBUMFGSEAL, TOKEN_GETBBUMODES,
                       seq(TOKEN_SETBBUPROPERTIES, file),
                       seq(TOKEN_GETGGEEPDATA, opt(text(TOKEN_OFFSET)), number(TOKEN_NUMBYTES)),
                       seq(TOKEN_SCHEDULELEARN, choice(TOKEN_DSBL, TOKEN_INFO, seq(TOKEN_STARTTIME, TEXT, N))));
    // The battery action may be left out entirely, which leaves the command and its adapters.
    f.push_back(seq(TOKEN_ADPBBUCMD, opt(battery), adp));
    f.push_back(seq(TOKEN_PERFMON,
                    choice(seq(TOKEN_START, opt(number(TOKEN_INTERVAL))), TOKEN_STOP,
                           seq(TOKEN_GETRESULTS, opt(seq(TOKEN_FORMAT, TOKEN_CSV)), file)),
                    adp));
    // Filtering and clearing both need two numbers, the second introduced by TOKEN_GROUP; neither
    // can be omitted.
    f.push_back(seq(TOKEN_ADPAEC,
                    choice(seq(TOKEN_START, opt(number(TOKEN_NUMEVENTS))), TOKEN_STOP, TOKEN_DSBL,
                           seq(TOKEN_CAPTUREMODE, choice(TOKEN_FULL, TOKEN_CONTINUOUS)), seq(TOKEN_GET, opt(file)),
                           TOKEN_SHOW, seq(TOKEN_FILTER, N, TOKEN_GROUP, N), seq(TOKEN_CLEAR, N, TOKEN_GROUP, N)),
                    adp));
}

// Appends the forms for security keys and secure drive erasure. The key commands address one
// adapter (adp1), the two drive commands at the end accept several (adp).
void addSecurityForms(std::vector<R>& f) {
    R adp = adapterOption();
    R adp1 = singleAdpOption();
    R pds = pdIdList();
    R key = text(TOKEN_SECURITYKEY);
    R phrase = text(TOKEN_PASSPHRASE);
    R keyId = text(TOKEN_KEYID);
    R oldKey = text(TOKEN_OLDSECURITYKEY);
    R oldPhrase = text(TOKEN_OLDPASSPHRASE);

    // A pass phrase may accompany a key or stand in its place, but a key must come first when both
    // are given. TOKEN_USEEKMS excludes key, phrase and key id.
    f.push_back(seq(TOKEN_CREATESECURITYKEY,
                    choice(seq(key, opt(phrase), opt(keyId)), seq(phrase, opt(keyId)), TOKEN_USEEKMS), adp1));
    // An old secret must be followed by a new one of the same kind: OLDSECURITYKEY a SECURITYKEY b
    // fits, OLDSECURITYKEY a PASSPHRASE b is refused. The old one may also be left out, and after
    // TOKEN_USEEKMS it may be of either kind.
    f.push_back(seq(TOKEN_CHANGESECURITYKEY,
                    choice(seq(oldKey, key, opt(phrase), opt(keyId)), seq(oldPhrase, phrase, opt(keyId)),
                           seq(key, opt(phrase), opt(keyId)), seq(phrase, opt(keyId)),
                           seq(TOKEN_USEEKMS, opt(choice(oldKey, oldPhrase)))),
                    adp1));
    f.push_back(seq(TOKEN_VERIFYSECURITYKEY, choice(key, phrase), adp1));
    f.push_back(seq(TOKEN_DESTROYSECURITYKEY, opt(TOKEN_FORCE), adp1));
    f.push_back(seq(TOKEN_DELETESECURITYKEY, opt(TOKEN_FORCE), adp1));
    f.push_back(seq(TOKEN_SETKEYID, keyId, adp1));
    f.push_back(seq(TOKEN_GETKEYID, opt(pds), adp1));
    f.push_back(seq(TOKEN_PDINSTANTSECUREERASE, pds, opt(TOKEN_FORCE), adp));
    f.push_back(seq(TOKEN_PDREPROVISION, pds, opt(TOKEN_FORCE), adp));
}

}  // namespace

// Collects every command form in one vector and joins them as alternatives. A new command needs
// its form appended here or in one of the helpers, otherwise its keyword cannot start a line.
GrammarRule CommandGrammar::commandForms() {
    std::vector<R> f;
    R adp = adapterOption();

    // Version, help and counts.
    f.push_back(seq(TOKEN_V, opt(adp)));
    f.push_back(R(TOKEN_ADPCOUNT));
    f.push_back(R(TOKEN_ADPLIST));
    // The word after help must be a free text token, and the adapter selection may follow it or
    // stand alone.
    f.push_back(seq(choice(TOKEN_HELP, TOKEN_H, TOKEN_QUESTION_MARK), opt(TEXT), opt(adp)));
    f.push_back(seq(TOKEN_VERSION, opt(choice(TOKEN_CTRL, TOKEN_CLI, TOKEN_DRIVER, TOKEN_UEFI, TOKEN_PD)), adp));

    // Commands that take only the adapter selection.
    addAdapterOnly(f, {TOKEN_ADPALLINFO,       TOKEN_ADPRAIDINFO,
                       TOKEN_ADPCACHEFLUSH,    TOKEN_ADPFACDEFSET,
                       TOKEN_ADPGETTIME,       TOKEN_ADPNAMERTN,
                       TOKEN_ADPGETPCIINFO,    TOKEN_ADPALILOG,
                       TOKEN_ADPBATTEST,       TOKEN_FULLSTRSEEKTEST,
                       TOKEN_ADPSHUTDOWN,      TOKEN_ADPRESTART,
                       TOKEN_ADPDOWNGRADE,     TOKEN_ENCINFO,
                       TOKEN_ENCSTATUS,        TOKEN_PHYERRORCOUNTERS,
                       TOKEN_SHOWENCLLIST,     TOKEN_PDLIST,
                       TOKEN_PDGETNUM,         TOKEN_PDGETMISSING,
                       TOKEN_LDGETNUM,         TOKEN_LDPDINFO,
                       TOKEN_CFGDSPLY,         TOKEN_CFGQUICKTIERDSPLY,
                       TOKEN_CFGFREESPACEINFO, TOKEN_GETPRESERVEDCACHELIST});

    addAdapterForms(f);
    addDriveForms(f);
    addLogicalDriveForms(f);
    addConfigurationForms(f);
    addMaintenanceForms(f);
    addSecurityForms(f);
    return choiceOf(f);
}

// Each option is optional but the order is fixed: SILENT NOLOG fits, NOLOG SILENT is refused. They
// follow the complete command, so none can open a line.
GrammarRule CommandGrammar::globalOptions() {
    return seq(opt(TOKEN_SILENT), opt(text(TOKEN_APPLOGFILE)), opt(number(TOKEN_SETDBGLEVEL)), opt(text(TOKEN_LOGFILE)),
               opt(TOKEN_NOLOG), opt(choice(TOKEN_NEWFILE, TOKEN_APPEND)), opt(seq(TOKEN_PAGE, opt(N))));
}

// TOKEN_END is part of the rule because TkYacc::yyparse() passes it to step() like any other
// token. A line that stops too early therefore fails at TOKEN_END for want of a next state.
GrammarRule CommandGrammar::commandLine() { return seq(commandForms(), globalOptions(), TOKEN_END); }
