// The checks the drive-security commands share: the adapter's edition (on
// adapters of OEM 2 the pass phrase is the key and -DeleteSecurityKey names
// the destroy) and whether the controller supports drive security.
#ifndef SECURITYCHECKS_H
#define SECURITYCHECKS_H

class Adapter;

class SecurityChecks {
public:
    // The OEM whose adapters take the pass phrase as the key.
    static const int kPassPhraseOem = 2;

    // Whether the adapter is of that OEM; a failed read counts as another.
    static bool isPassPhraseEdition(Adapter* adapter);
    // Whether the controller supports drive security (false unless read as
    // true); when not, message 0x36101 names the adapter.
    static bool securityEnabled(Adapter* adapter, int displayId);
};

#endif
