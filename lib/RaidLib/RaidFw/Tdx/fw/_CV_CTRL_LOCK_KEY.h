#pragma once
// Parameter blocks of the drive-security key commands.
#include <cstddef>
#include <cstdint>

struct _CV_CTRL_LOCK_KEY_PASSPHRASE {
    static constexpr std::size_t kMaxText = 32;
    char passPhrase[kMaxText + 1];  // NUL-terminated
    std::uint8_t pad[3];
};
static_assert(sizeof(_CV_CTRL_LOCK_KEY_PASSPHRASE) == 36, "_CV_CTRL_LOCK_KEY_PASSPHRASE is 36 bytes");

struct _CV_CTRL_LOCK_KEY_PARAMS {
    static constexpr std::size_t kMaxKeyId = 256;
    _CV_CTRL_LOCK_KEY_PASSPHRASE lockKeyPassPhrase;  // the security key
    _CV_CTRL_LOCK_KEY_PASSPHRASE secretKey;          // the pass phrase
    _CV_CTRL_LOCK_KEY_PASSPHRASE backupPassPhrase;
    char keyId[kMaxKeyId];  // NUL-terminated unless the id fills it
};
static_assert(sizeof(_CV_CTRL_LOCK_KEY_PARAMS) == 364, "_CV_CTRL_LOCK_KEY_PARAMS is 364 bytes");
static_assert(offsetof(_CV_CTRL_LOCK_KEY_PARAMS, keyId) == 108, "keyId at 108");

struct _CV_CTRL_ESCROW_LOCK_KEY {
    std::uint8_t escrowLockKeyLength;
    std::uint8_t pad[3];
    std::uint8_t escrowLockKey[32];
    std::uint8_t reserved[32];
};
static_assert(sizeof(_CV_CTRL_ESCROW_LOCK_KEY) == 68, "_CV_CTRL_ESCROW_LOCK_KEY is 68 bytes");

struct _CV_CTRL_LOCK_KEY_FROM_ESCROW {
    _CV_CTRL_LOCK_KEY_PASSPHRASE lockKeyPassPhrase;
    _CV_CTRL_ESCROW_LOCK_KEY escrow;
};
static_assert(sizeof(_CV_CTRL_LOCK_KEY_FROM_ESCROW) == 104, "_CV_CTRL_LOCK_KEY_FROM_ESCROW is 104 bytes");

// Key id and suggested key: 256 bytes of text, NUL-terminated unless it
// fills the field.
struct _CV_CTRL_LOCK_KEY_TEXT {
    char text[256];
};
static_assert(sizeof(_CV_CTRL_LOCK_KEY_TEXT) == 256, "_CV_CTRL_LOCK_KEY_TEXT is 256 bytes");
