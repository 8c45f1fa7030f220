// Controller data over the firmware: the connector multiplexers, the
// connectors, the PHYs and the SAS configuration pages passed through to the
// SAS core. Every index from a caller or from the firmware is checked
// against the room of its record before it is used.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "AdapterDataTdx.h"
#include "FwCommands.h"
#include "TdxDataProvider.h"
#include "FwCalls.h"
#include "_CV_SAS_CONFIG_PAGE.h"
#include "_CV_SAS_CONNECTORS.h"
#include "_CV_SAS_MUX_LIST.h"
#include "_CV_SAS_PHY_CONNECTIONS.h"

// Answers questions about multiplexers, connectors and PHYs from cached firmware records, and
// exchanges SAS configuration pages with the controller. The record getters load their list, bring
// its count within the array and copy one value out; setMuxMode changes the cached list and raises
// a flag but sends nothing. Page calls build one buffer of header and page data, which sendPage
// sends and which also receives the reply. Longer pages take two exchanges, the first to learn the
// length. Most refusals made here give -1, while firmware statuses are usually passed on.
static_assert(AdapterDataTdx::kMuxListLength == sizeof(_CV_SAS_MUX_LIST), "multiplexer list size");
// As with the other two assertions, a record whose layout no longer matches the length declared in
// the class stops the build instead of giving transfers of the wrong size.
static_assert(AdapterDataTdx::kConnectorsLength == sizeof(_CV_SAS_CONNECTORS), "connector list size");
static_assert(AdapterDataTdx::kPhyConnectionsLength == sizeof(_CV_SAS_PHY_CONNECTIONS), "PHY list size");

namespace {

// Counts as the firmware reports them, never beyond the record's room.
unsigned muxCount(const _CV_SAS_MUX_LIST& list) {
    return std::min<unsigned>(list.sasMuxCount, _CV_SAS_MUX_LIST::kMaxMux);
}

unsigned connectorCount(const _CV_SAS_CONNECTORS& c) {
    // Only the low byte is taken as the count, before the limit is applied: 0x0102 counts as 2.
    return std::min<unsigned>(c.count & 0xFFu, _CV_SAS_CONNECTORS::kMaxConnectors);
}

unsigned phyCount(const _CV_SAS_PHY_CONNECTIONS& p) {
    return std::min<std::uint32_t>(p.count, _CV_SAS_PHY_CONNECTIONS::kMaxPhys);
}

// A configuration page request: the 31-byte header and `pageBytes` of page
// data, zero-filled.
typedef std::vector<std::uint8_t> PageRequest;

PageRequest pageRequest(const _CV_SAS_CONFIG_PAGE& header, std::size_t pageBytes) {
    PageRequest r(sizeof header + pageBytes, 0);
    std::memcpy(r.data(), &header, sizeof header);
    return r;
}

// The pointer goes into the vector's own storage, so it holds only while the request is neither
// resized nor reassigned.
std::uint8_t* pageOf(PageRequest& r) { return r.data() + sizeof(_CV_SAS_CONFIG_PAGE); }

// The whole request, header included, is both what goes out and where the reply lands. Writes use
// this call too: the action byte in the header tells the firmware the direction.
int sendPage(Controller* controller, PageRequest& r) {
    return fw::readSized<FwCmd::kSasConfigPage>(controller, r.data(), static_cast<std::uint32_t>(r.size()));
}

// Type and number are cut to one byte each, so page number 0x108 would go out as 8. The page
// length is left at 0; callers that need it set it afterwards.
_CV_SAS_CONFIG_PAGE cmi2Header(std::uint8_t action, U32 pageType, U32 extPageType, U32 pageNumber, U32 pageAddress) {
    _CV_SAS_CONFIG_PAGE h;
    std::memset(&h, 0, sizeof h);
    h.action = action;
    h.cmiGenVersion = 1;
    h.extPageLength = _CV_SAS_CONFIG_PAGE::kExtPageLength;
    h.extPageType = static_cast<std::uint8_t>(extPageType);
    h.pageNumber = static_cast<std::uint8_t>(pageNumber);
    h.pageType = static_cast<std::uint8_t>(pageType);
    h.pageAddress = pageAddress;
    return h;
}

// Manufacturing page 8: a 48-byte page whose byte 24 counts 20-byte entries
// that follow the first 28 bytes.
constexpr std::uint8_t kEntryPage = 8;
// 48 is the 28-byte start plus one 20-byte entry, so a page with no entry or one entry is complete
// at this size.
constexpr std::size_t kEntryPageBase = 48;
constexpr std::size_t kEntryPageHeader = 28;
constexpr std::size_t kEntrySize = 20;
constexpr std::size_t kEntryCountAt = 24;
// A page length is one byte of the request.
constexpr std::size_t kMaxPageLength = 0xFF;

// The caller owns the new array. Null means the allocation failed; a length of 0 still gives a
// non-null array.
std::uint8_t* copyOut(const std::uint8_t* from, std::size_t n) {
    std::uint8_t* out = new (std::nothrow) std::uint8_t[n];
    if (out != nullptr) {
        std::memcpy(out, from, n);
    }
    return out;
}

}  // namespace

// Multiplexer modes.
int AdapterDataTdx::getMuxCount(U8* count) {
    // The load comes first, so its failure is reported even when count is null.
    int status = getMuxInfo();
    if (status != 0) {
        return status;
    }
    if (count == nullptr) {
        return -1;
    }
    *count = static_cast<U8>(muxCount(*cvMuxListPtr_));
    return 0;
}

int AdapterDataTdx::getMuxMode(U8* mode, U8 index) {
    U8 count = 0;
    // Going through getMuxCount both loads the list and limits the count, so the index checked
    // below cannot pass the end of the mode array.
    int status = getMuxCount(&count);
    if (status != 0) {
        return status;
    }
    if (mode == nullptr || index >= count) {
        return -1;
    }
    *mode = cvMuxListPtr_->sasMuxMode[index];
    return 0;
}

// Changes the cached list only; cvMuxPropertiesChanged_ marks that it now holds a new mode.
int AdapterDataTdx::setMuxMode(U8 mode, U8 index) {
    // The list must have been loaded by beginMuxModeUpdate.
    if (cvMuxListPtr_ == nullptr) {
        return -1;
    }
    U8 count = 0;
    int status = getMuxCount(&count);
    if (status != 0) {
        return status;
    }
    _CV_SAS_MUX_LIST list = *cvMuxListPtr_;
    // Mode 0 can neither be set nor replaced: a multiplexer whose present mode is 0 is refused, as
    // is a request for 0.
    if (index >= count || mode == 0 || list.sasMuxMode[index] == 0) {
        return -1;
    }
    list.sasMuxMode[index] = mode;
    *cvMuxListPtr_ = list;
    cvMuxPropertiesChanged_ = true;
    return 0;
}

// Connectors.
int AdapterDataTdx::getConnectorCount(U8* count) {
    int status = getConnectors();
    if (status != 0) {
        return status;
    }
    if (count == nullptr) {
        return -1;
    }
    *count = static_cast<U8>(connectorCount(*cvConnectorsPtr_));
    return 0;
}

int AdapterDataTdx::getConnectorLocation(U8 index, U8* location) {
    int status = getConnectors();
    if (status != 0) {
        return status;
    }
    const _CV_SAS_CONNECTORS c = *cvConnectorsPtr_;
    // An index is valid below the limited count, not the reported one, so a count too large from
    // the firmware cannot lead past the array.
    if (location == nullptr || index >= connectorCount(c)) {
        return -1;
    }
    *location = c.connectors[index].location;
    return 0;
}

// On success the caller owns the new string. A bad index or a failed allocation leaves *name null,
// but a failed load returns before *name is touched.
int AdapterDataTdx::getConnectorName(U8 index, string** name) {
    int status = getConnectors();
    if (status != 0) {
        return status;
    }
    if (name == nullptr) {
        return -1;
    }
    *name = nullptr;
    const _CV_SAS_CONNECTORS c = *cvConnectorsPtr_;
    if (index >= connectorCount(c)) {
        return -1;
    }
    const char* text = c.connectors[index].name;
    const std::size_t width = sizeof c.connectors[index].name;
    // The name may fill its field with no NUL. The search stops at the field's end, and the
    // bounded copy gives the string constructor a terminated text.
    const std::string named(text, std::find(text, text + width, '\0'));
    *name = new (std::nothrow) string(named.c_str());
    return *name != nullptr ? 0 : -1;
}

// PHYs.
int AdapterDataTdx::getPhyCount(U32* count) {
    int status = getAllPhyConnections();
    if (status != 0) {
        return status;
    }
    // The count handed out below is the firmware's own, not limited to the record's room. A caller
    // that uses it to index must apply kMaxPhys as well, as readPhyPage1 does.
    if (count == nullptr) {
        return -1;
    }
    *count = cvPhy_->count;
    return 0;
}

// A PHY counts as disabled when it leads to no connector; no separate state is read.
int AdapterDataTdx::isPhyDisable(int phy, bool* disabled) {
    int status = getAllPhyConnections();
    if (status != 0) {
        return status;
    }
    const _CV_SAS_PHY_CONNECTIONS p = *cvPhy_;
    // The sign is checked before the cast, as phy is signed here, unlike in getPhyConnection.
    if (disabled == nullptr || phy < 0 || static_cast<unsigned>(phy) >= phyCount(p)) {
        return -1;
    }
    *disabled = p.phy[phy].connectorIndex == _CV_SAS_PHY_CONNECTION::kNoConnector;
    return 0;
}

// Hands out the connector the PHY leads to (kNoConnector for none).
int AdapterDataTdx::getPhyConnection(U8* connector, U8 phy) {
    int status = getAllPhyConnections();
    if (status != 0) {
        return status;
    }
    const _CV_SAS_PHY_CONNECTIONS p = *cvPhy_;
    // A PHY with no connector is no error: the call returns 0 and hands out kNoConnector, the
    // value isPhyDisable tests for.
    if (connector == nullptr || phy >= phyCount(p)) {
        return -1;
    }
    *connector = p.phy[phy].connectorIndex;
    return 0;
}

// SAS PHY page 1; the CMI form addresses PHYs 8-15 on the second chip.
int AdapterDataTdx::readPhyPage1(U32 phy, bool cmi2, void* page) {
    // The page must have room for sizeof(_CONFIG_PAGE_SAS_PHY_1) bytes in both forms, since that
    // is what gets copied.
    if (page == nullptr || TdxDataProvider::getInstance(0xFF) == nullptr) {
        return -1;
    }
    U32 count = 0;
    int status = getPhyCount(&count);
    if (status != 0) {
        return status;
    }
    // The zero test must come first: count - 1 would wrap to 0xFFFFFFFF and let any PHY through.
    // The kMaxPhys test is needed because getPhyCount does not limit its count.
    if (count == 0 || phy > count - 1 || phy >= _CV_SAS_PHY_CONNECTIONS::kMaxPhys) {
        return -1;
    }
    _CV_SAS_CONFIG_PAGE h = cmi2Header(_CV_SAS_CONFIG_PAGE::kActionReadCurrent, _CV_SAS_CONFIG_PAGE::kPageTypeExtended,
                                       _CV_SAS_CONFIG_PAGE::kExtPageTypeSasPhy, 1, phy);
    // The older form has generation 0 and numbers PHYs per chip: PHY 10 becomes chip 1, address 2,
    // while PHY 5 keeps address 5. The CMI2 form sends the PHY number unchanged.
    if (!cmi2) {
        h.cmiGenVersion = 0;
        if (phy > 7) {
            h.chipIndex = 1;
            h.pageAddress = phy - 8;
        }
    }
    PageRequest request = pageRequest(h, sizeof(_CONFIG_PAGE_SAS_PHY_1));
    status = sendPage(controllerPtr_, request);
    // The copy is made only on success, so a failed read leaves the caller's page as it was.
    if (status == 0) {
        std::memcpy(page, pageOf(request), sizeof(_CONFIG_PAGE_SAS_PHY_1));
    }
    return status;
}

int AdapterDataTdx::getConfigPageInfo(U32 phy, _CONFIG_PAGE_SAS_PHY_1* page) { return readPhyPage1(phy, false, page); }

int AdapterDataTdx::getConfigPageInfoCMI2(U32 phy, _CMI2_CONFIG_PAGE_SAS_PHY_1* page) {
    return readPhyPage1(phy, true, page);
}

int AdapterDataTdx::getConfigPageHeader(U32 pageType, U32 extPageType, U32 pageNumber, U32 pageAddress,
                                        _CMI2_CONFIG_PAGE_HEADER* header) {
    if (header == nullptr || TdxDataProvider::getInstance(0xFF) == nullptr) {
        return -1;
    }
    // The page area is just large enough for the page header, as the header action asks for
    // nothing more.
    PageRequest request = pageRequest(
        cmi2Header(_CV_SAS_CONFIG_PAGE::kActionHeader, pageType, extPageType, pageNumber, pageAddress), sizeof *header);
    int status = sendPage(controllerPtr_, request);
    if (status == 0) {
        std::memcpy(header, pageOf(request), sizeof *header);
    }
    return status;
}

// Hands out a new buffer with the page's PageLength bytes; the caller frees
// it as an array.
int AdapterDataTdx::getConfigPageGeneric(U32 pageType, U32 extPageType, U32 pageNumber, U32 pageAddress, bool nvram,
                                         U8** data, int* length) {
    if (data == nullptr || length == nullptr || TdxDataProvider::getInstance(0xFF) == nullptr) {
        return -1;
    }
    _CMI2_CONFIG_PAGE_HEADER header;
    // The header is read first because its PageLength sizes the real request. A failure in this
    // step becomes -1 and its firmware status is lost; a failure of the second exchange is passed
    // on.
    if (getConfigPageHeader(pageType, extPageType, pageNumber, pageAddress, &header) != 0) {
        return -1;
    }
    PageRequest request =
        pageRequest(cmi2Header(nvram ? _CV_SAS_CONFIG_PAGE::kActionReadNvram : _CV_SAS_CONFIG_PAGE::kActionReadCurrent,
                               pageType, extPageType, pageNumber, pageAddress),
                    header.PageLength);
    int status = sendPage(controllerPtr_, request);
    if (status != 0) {
        return status;
    }
    *data = copyOut(pageOf(request), header.PageLength);
    // *data has been overwritten by now, so after a failed allocation it is null while *length
    // keeps its old value.
    if (*data == nullptr) {
        return -1;
    }
    *length = header.PageLength;
    return 0;
}

// Only page 8 hands out data. For another page number a bare header is sent, its status is
// returned, and data and length stay untouched even on success.
int AdapterDataTdx::readManufacturingPage(U32 pageType, U32 extPageType, U32 pageNumber, U32 pageAddress, bool nvram,
                                          U8** data, int* length) {
    if (data == nullptr || length == nullptr || TdxDataProvider::getInstance(0xFF) == nullptr) {
        return -1;
    }
    const bool entryPage = pageNumber == kEntryPage;
    _CV_SAS_CONFIG_PAGE h =
        cmi2Header(nvram ? _CV_SAS_CONFIG_PAGE::kActionReadNvram : _CV_SAS_CONFIG_PAGE::kActionReadCurrent, pageType,
                   extPageType, pageNumber, pageAddress);
    h.pageLength = entryPage ? static_cast<std::uint8_t>(kEntryPageBase) : 0;
    PageRequest first = pageRequest(h, entryPage ? kEntryPageBase : 0);
    int status = sendPage(controllerPtr_, first);
    if (status != 0 || !entryPage) {
        return status;
    }
    // The first 48 bytes are enough to find the entry count, which decides whether a second,
    // longer read is needed.
    const std::size_t entries = pageOf(first)[kEntryCountAt];
    std::size_t pageBytes = kEntryPageBase;
    const std::uint8_t* page = pageOf(first);
    // Declared outside the branch so that the page pointer, which may point into it, is still
    // valid when copyOut runs.
    PageRequest whole;
    if (entries >= 2) {
        // Three entries make 28 + 60 = 88 bytes. Eleven make 248 and still fit; twelve would make
        // 268 and are refused.
        pageBytes = kEntryPageHeader + kEntrySize * entries;
        if (pageBytes > kMaxPageLength) {
            return -1;  // the page length would not fit its byte
        }
        // The longer read reuses the header with only its length changed; the reply replaces the
        // first one whole, so nothing has to be joined.
        h.pageLength = static_cast<std::uint8_t>(pageBytes);
        whole = pageRequest(h, pageBytes);
        status = sendPage(controllerPtr_, whole);
        if (status != 0) {
            return status;
        }
        page = pageOf(whole);
    }
    *data = copyOut(page, pageBytes);
    if (*data == nullptr) {
        return -1;
    }
    *length = static_cast<int>(pageBytes);
    return 0;
}

// The caller's data is only read and stays the caller's. Just manufacturing page 8 carries data;
// for other pages *length does not matter beyond its sign, and a bare header is sent.
int AdapterDataTdx::writeManufacturingPage(U32 pageType, U32 extPageType, U32 pageNumber, U32 pageAddress, bool nvram,
                                           U8** data, int* length) {
    // A negative length must be refused here, since the cast to size_t below would turn it into a
    // huge one.
    if (data == nullptr || *data == nullptr || length == nullptr || *length < 0 ||
        TdxDataProvider::getInstance(0xFF) == nullptr) {
        return -1;
    }
    const bool entryPage = pageType == _CV_SAS_CONFIG_PAGE::kPageTypeManufacturing && pageNumber == kEntryPage;
    const std::size_t pageBytes = entryPage ? static_cast<std::size_t>(*length) : 0;
    // The check has to precede the narrowing to one byte: 256 would otherwise go out as a page
    // length of 0.
    if (pageBytes > kMaxPageLength) {
        return -1;  // the page length would not fit its byte
    }
    _CV_SAS_CONFIG_PAGE h =
        cmi2Header(nvram ? _CV_SAS_CONFIG_PAGE::kActionWriteNvram : _CV_SAS_CONFIG_PAGE::kActionWriteCurrent, pageType,
                   extPageType, pageNumber, pageAddress);
    h.pageLength = static_cast<std::uint8_t>(pageBytes);
    PageRequest request = pageRequest(h, pageBytes);
    if (pageBytes != 0) {
        std::memcpy(pageOf(request), *data, pageBytes);
    }
    return sendPage(controllerPtr_, request);
}
