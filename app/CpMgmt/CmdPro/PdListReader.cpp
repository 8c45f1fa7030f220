#include "PdListReader.h"

#include <cstring>
#include <new>

#include "FwCalls.h"
#include "OstString.h"

namespace {

// Most entries a drive list is believed to hold: device ids are 16-bit.
const std::uint32_t kMaxListedDrives = 0xFFFFu;

}  // namespace

int PdListReader::read(Controller* controller, std::vector<std::uint8_t>* buffer, std::uint32_t* count) {
    *count = 0;
    _CV_PD_LIST header;
    std::memset(&header, 0, sizeof header);
    int status = fw::readSized<FwCmd::kPdGetList>(controller, &header, _CV_PD_LIST::kHeaderLength);
    if (status != 0) return status;
    const std::uint32_t allocated = header.count < kMaxListedDrives ? header.count : kMaxListedDrives;
    try {
        buffer->assign(_CV_PD_LIST::fullLength(allocated), 0);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    _CV_PD_LIST* pdList = reinterpret_cast<_CV_PD_LIST*>(buffer->data());
    status = fw::readSized<FwCmd::kPdGetList>(controller, pdList, static_cast<std::uint32_t>(buffer->size()));
    if (status != 0) return status;
    *count = pdList->count < allocated ? pdList->count : allocated;
    return 0;
}

std::string PdListReader::inquiryText(const std::uint8_t* inquiry, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i <= to; ++i) {
        const std::uint8_t b = inquiry[i];
        // A zero byte pads the field; any other byte not shown as it is
        // appears as '?' (shownByte).
        s += b == 0 ? ' ' : shownByte(b);
    }
    return s;
}
