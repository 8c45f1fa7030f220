// Parsed -CfgLdDel / -CfgQuicktierDel: the logical-drive numbers in the
// order typed (after -LALL the single entry 64), whether all logical drives
// are meant, and whether -Force was given. The object owns its list; every
// copy has its own.
#ifndef LDDELPARSEDOBJECT_H
#define LDDELPARSEDOBJECT_H

#include "ArrayList.h"
#include "ParsedObject.h"

class LdDelParsedObject : public ParsedObject {
public:
    LdDelParsedObject(unsigned short tokenId, const ArrayList<unsigned char>* ldList, unsigned char ldAll,
                      bool forceLdCfg, unsigned char displayCtrlId);
    ~LdDelParsedObject() override;
    ParsedObject* clone() const override;

    ArrayList<unsigned char>* ldList_;
    unsigned char ldAll_;
    bool forceLdCfg_;

private:
    LdDelParsedObject(const LdDelParsedObject&) = delete;
    LdDelParsedObject& operator=(const LdDelParsedObject&) = delete;
};

#endif
