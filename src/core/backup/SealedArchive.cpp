/*
 * Seals a packed backup so that only the holder of the matching secret key can open it, and opens
 * it again. SealArchive makes a fresh random file key, seals it to the backup public key with
 * crypto_box_seal, and encrypts the archive in 64 KiB chunks with libsodium's XChaCha20-Poly1305
 * secretstream, tagging the last chunk FINAL. UnsealArchive checks the magic, the version and the
 * key id, opens the file key with the secret key, and pulls the chunks in order. The whole header
 * is passed as additional data with every chunk.
 */
#include "backup/SealedArchive.h"

#include "backup/SealTexts.h"
#include "data/OperatorTexts.h"
#include "l10n/Translate.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sodium.h>
#include <vector>

namespace hv {
namespace fs = std::filesystem;

namespace {

// The header holds, in this order: magic, one version byte, key id, sealed file key and stream
// header; the offsets in UnsealArchive follow that order.
constexpr std::string_view kSealedMagic = "HVSEALED";
constexpr unsigned char kSealedVersion = 1;
constexpr std::size_t kSealFileKeyBytes = crypto_secretstream_xchacha20poly1305_KEYBYTES;
// crypto_box_seal adds SEALBYTES, an ephemeral public key and a MAC, to the file key it seals.
constexpr std::size_t kSealedKeyBytes = crypto_box_SEALBYTES + kSealFileKeyBytes;
constexpr std::size_t kSealedHeaderBytes = kSealedMagic.size() + 1 + kBackupKeyIdBytes +
                                           kSealedKeyBytes +
                                           crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr std::size_t kSealPlainChunk = 64 * 1024;
// Each cipher chunk is ABYTES longer than its plain chunk, so reading kSealedChunk bytes at a time
// returns exactly one chunk; only the last may be shorter.
constexpr std::size_t kSealedChunk = kSealPlainChunk + crypto_secretstream_xchacha20poly1305_ABYTES;

unsigned char* SealU8(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}
const unsigned char* SealU8(const std::string& text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Reads up to size bytes; fewer only at the end of the file.
std::size_t ReadSealChunk(std::ifstream& in, std::vector<unsigned char>& buffer, std::size_t size) {
    buffer.resize(size);
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(size));
    buffer.resize(static_cast<std::size_t>(in.gcount()));
    return buffer.size();
}

bool WriteSealBytes(std::ofstream& out, const unsigned char* bytes, std::size_t size) {
    out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

std::string SealWriteFailure() {
    return std::string(Tr(texts::kSealedNotWritten)) + " (" + std::strerror(errno) + ")";
}

// Wipes the stream state with sodium_memzero when it goes, on every return path.
class SealStreamState {
public:
    ~SealStreamState() { sodium_memzero(&state, sizeof state); }
    crypto_secretstream_xchacha20poly1305_state state;
};

// Wipes the file key on destruction, so it does not stay behind in freed memory.
class SealFileKey {
public:
    SealFileKey() : bytes(kSealFileKeyBytes, '\0') {}
    ~SealFileKey() { sodium_memzero(bytes.data(), bytes.size()); }
    std::string bytes;
};

} // namespace

// True only when the file starts with the magic; a missing or shorter file fails the read.
bool IsSealedArchive(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string start(kSealedMagic.size(), '\0');
    return in.read(start.data(), static_cast<std::streamsize>(start.size())) &&
           start == kSealedMagic;
}

bool SealArchive(const fs::path& plain, const BackupPublicKey& key, const fs::path& sealed,
                 const std::function<bool()>& writeRefused, std::string& error) {
    if (!BackupCryptoReady()) {
        error = std::string(Tr(texts::kNoSodium));
        return false;
    }
    std::ifstream in(plain, std::ios::binary);
    std::ofstream out(sealed, std::ios::binary | std::ios::trunc);
    if (!in || !out) {
        error = in ? SealWriteFailure() : "the packed archive cannot be read";
        return false;
    }
    SealFileKey fileKey;
    // A new file key for every archive: the long-term key pair only seals this key and never
    // encrypts the bulk data.
    crypto_secretstream_xchacha20poly1305_keygen(SealU8(fileKey.bytes));
    std::string header(kSealedMagic);
    header.push_back(static_cast<char>(kSealedVersion));
    header += key.keyId;
    std::string sealedKey(kSealedKeyBytes, '\0');
    // Sealing uses an ephemeral key, so anyone holding the public key can seal, but only the
    // secret key opens.
    crypto_box_seal(SealU8(sealedKey), SealU8(fileKey.bytes), kSealFileKeyBytes,
                    SealU8(key.publicKey));
    header += sealedKey;
    std::string streamHeader(crypto_secretstream_xchacha20poly1305_HEADERBYTES, '\0');
    SealStreamState stream;
    crypto_secretstream_xchacha20poly1305_init_push(&stream.state, SealU8(streamHeader),
                                                    SealU8(fileKey.bytes));
    header += streamHeader;
    // The full header, stream header included, is written first and also passed as additional data
    // with every chunk, so changing any header byte makes every pull fail.
    if (!WriteSealBytes(out, SealU8(header), header.size())) {
        error = SealWriteFailure();
        return false;
    }

    std::vector<unsigned char> chunk, next, cipher(kSealedChunk);
    ReadSealChunk(in, chunk, kSealPlainChunk);
    for (;;) {
        // One chunk read ahead tells which chunk is the last, even when the archive's size
        // is a whole number of chunks.
        const bool last =
            chunk.size() < kSealPlainChunk || ReadSealChunk(in, next, kSealPlainChunk) == 0;
        // Only bad() means a read error; the eof and fail bits set by a short last read are
        // expected.
        if (in.bad()) {
            error = Tr(HV_TEXT("hv", "the packed archive cannot be read"));
            return false;
        }
        unsigned long long length = 0;
        crypto_secretstream_xchacha20poly1305_push(
            &stream.state, cipher.data(), &length, chunk.data(), chunk.size(), SealU8(header),
            header.size(),
            last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL
                 : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
        // writeRefused is asked before each chunk is written; a refusal is reported as a write
        // failure.
        if ((writeRefused && writeRefused()) ||
            !WriteSealBytes(out, cipher.data(), static_cast<std::size_t>(length))) {
            error = SealWriteFailure();
            return false;
        }
        if (last)
            break;
        chunk.swap(next);
    }
    // Close is checked because buffered bytes are written out only then.
    out.close();
    if (!out) {
        error = SealWriteFailure();
        return false;
    }
    return true;
}

UnsealProblem UnsealArchive(const fs::path& sealed, const BackupSecretKey& key,
                            const fs::path& plain, std::string& error) {
    if (!BackupCryptoReady()) {
        error = std::string(Tr(texts::kNoSodium));
        return UnsealProblem::Damaged;
    }
    std::ifstream in(sealed, std::ios::binary);
    std::string header(kSealedHeaderBytes, '\0');
    // A short read is noted here but judged only after the magic and version, so a short file that
    // is not sealed, or that comes from a newer program, is reported as such rather than as
    // incomplete.
    const bool whole = static_cast<bool>(in.read(header.data(), kSealedHeaderBytes));
    if (!header.starts_with(kSealedMagic)) {
        error = Tr(HV_TEXT("hv", "the file is not a sealed backup"));
        return UnsealProblem::NotSealed;
    }
    if (static_cast<unsigned char>(header[kSealedMagic.size()]) != kSealedVersion) {
        error = std::string(Tr(texts::kSealedTooNew));
        return UnsealProblem::TooNew;
    }
    if (!whole) {
        error = std::string(Tr(texts::kSealedIncomplete));
        return UnsealProblem::Incomplete;
    }
    std::size_t at = kSealedMagic.size() + 1;
    // The key id is compared before any cryptography, so a wrong key file is named as such instead
    // of being reported as damage.
    if (header.compare(at, kBackupKeyIdBytes, key.keyId()) != 0) {
        error = std::string(Tr(texts::kKeyOfOtherRegister));
        return UnsealProblem::OtherKey;
    }
    at += kBackupKeyIdBytes;
    SealFileKey fileKey;
    SealStreamState stream;
    // A sealed file key that will not open, or a stream header the library does not accept, counts
    // as damage.
    if (crypto_box_seal_open(SealU8(fileKey.bytes), SealU8(header) + at, kSealedKeyBytes,
                             SealU8(key.publicKey()), SealU8(key.secretKey())) != 0 ||
        crypto_secretstream_xchacha20poly1305_init_pull(
            &stream.state, SealU8(header) + at + kSealedKeyBytes, SealU8(fileKey.bytes)) != 0) {
        error = std::string(Tr(texts::kSealedDamaged));
        return UnsealProblem::Damaged;
    }

    std::ofstream out(plain, std::ios::binary | std::ios::trunc);
    std::vector<unsigned char> cipher, chunk(kSealPlainChunk);
    for (;;) {
        // Reaching the end of the file before a chunk tagged FINAL means the file was cut short.
        if (ReadSealChunk(in, cipher, kSealedChunk) == 0) {
            error = std::string(Tr(texts::kSealedIncomplete));
            return UnsealProblem::Incomplete;
        }
        unsigned long long length = 0;
        unsigned char tag = 0;
        // A pull fails when a chunk was altered, reordered, cut or moved, or when the header
        // differs from the one it was sealed with.
        if (crypto_secretstream_xchacha20poly1305_pull(&stream.state, chunk.data(), &length, &tag,
                                                       cipher.data(), cipher.size(), SealU8(header),
                                                       header.size()) != 0) {
            error = std::string(Tr(texts::kSealedDamaged));
            return UnsealProblem::Damaged;
        }
        // A plain file that could not be opened fails here, at the first write.
        if (!WriteSealBytes(out, chunk.data(), static_cast<std::size_t>(length))) {
            error = SealWriteFailure();
            return UnsealProblem::CannotWrite;
        }
        if (tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL)
            break;
    }
    // Nothing may follow the final chunk.
    if (in.peek() != std::ifstream::traits_type::eof()) {
        error = std::string(Tr(texts::kSealedDamaged));
        return UnsealProblem::Damaged;
    }
    out.close();
    // Close is checked because the last buffered bytes are written out only then.
    if (!out) {
        error = SealWriteFailure();
        return UnsealProblem::CannotWrite;
    }
    return UnsealProblem::None;
}

} // namespace hv
