// A deflate decoder: codes are looked up in one table each, indexed by as many of the next
// bits as the longest code has, so every symbol costs one lookup.
#include "render/Inflate.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace korvalen {

namespace {

constexpr int kMaxCodeBits = 15;

// The stream's bits, least significant first, taken through a 64-bit window.
class BitReader {
  public:
    explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}

    // The next n bits (n <= 32) without taking them; bits past the end read as zero.
    std::uint32_t Peek(int n) {
        if (count_ < n) {
            Fill();
        }
        return static_cast<std::uint32_t>(window_ & ((std::uint64_t{1} << n) - 1));
    }

    // Takes n bits; false when the stream has fewer left.
    bool Drop(int n) {
        if (n > count_) {
            return false;
        }
        window_ >>= n;
        count_ -= n;
        return true;
    }

    // Takes the next n bits (n <= 32) as a number; nothing when the stream has fewer left.
    std::optional<std::uint32_t> Bits(int n) {
        const std::uint32_t value = Peek(n);
        if (!Drop(n)) {
            return std::nullopt;
        }
        return value;
    }

    // Drops the bits left of the current byte.
    void AlignToByte() {
        const int partial = count_ % 8;
        window_ >>= partial;
        count_ -= partial;
    }

  private:
    void Fill() {
        while (count_ <= 56 && next_ < data_.size()) {
            window_ |= std::uint64_t{data_[next_++]} << count_;
            count_ += 8;
        }
    }

    std::span<const std::uint8_t> data_;
    std::size_t next_ = 0;
    std::uint64_t window_ = 0;
    int count_ = 0;
};

// A canonical Huffman code as a lookup table: the entry at the next `bits` stream bits holds
// the symbol shifted left by four and the code's length; zero where no code begins.
struct HuffmanTable {
    std::vector<std::uint16_t> Entries;
    int Bits = 0;

    // Builds the code of the given lengths (zero: the symbol has no code); false when the
    // lengths promise more codes than fit (an incomplete code is allowed).
    bool Build(std::span<const std::uint8_t> lengths) {
        std::array<int, kMaxCodeBits + 1> countOfLength{};
        Bits = 0;
        for (const std::uint8_t length : lengths) {
            ++countOfLength[length];
            Bits = std::max<int>(Bits, length);
        }
        countOfLength[0] = 0;
        std::array<int, kMaxCodeBits + 2> nextCode{};
        int code = 0;
        for (int length = 1; length <= kMaxCodeBits; ++length) {
            code = (code + countOfLength[length - 1]) << 1;
            nextCode[length] = code;
            if (code + countOfLength[length] > (1 << length)) {
                return false;
            }
        }
        Entries.assign(std::size_t{1} << Bits, 0);
        for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
            const int length = lengths[symbol];
            if (length == 0) {
                continue;
            }
            // Codes are sent from their most significant bit on, so the table is indexed by
            // the code reversed.
            const int value = nextCode[length]++;
            int reversed = 0;
            for (int bit = 0; bit < length; ++bit) {
                reversed |= ((value >> bit) & 1) << (length - 1 - bit);
            }
            const auto entry = static_cast<std::uint16_t>((symbol << 4) | length);
            for (std::size_t at = static_cast<std::size_t>(reversed); at < Entries.size();
                 at += std::size_t{1} << length) {
                Entries[at] = entry;
            }
        }
        return true;
    }

    // The next symbol of the stream; nothing where no code begins or the stream ends.
    std::optional<int> Decode(BitReader& in) const {
        if (Bits == 0) {
            return std::nullopt;
        }
        const std::uint16_t entry = Entries[in.Peek(Bits)];
        if (entry == 0 || !in.Drop(entry & 15)) {
            return std::nullopt;
        }
        return entry >> 4;
    }
};

constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                       15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                       67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                         4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                         9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

class Decoder {
  public:
    Decoder(std::span<const std::uint8_t> deflated, std::size_t size) : in_(deflated), out_(size) {}

    std::optional<std::vector<std::uint8_t>> Run() {
        bool last = false;
        while (!last) {
            const std::optional<std::uint32_t> header = in_.Bits(3);
            if (!header) {
                return std::nullopt;
            }
            last = (*header & 1) != 0;
            bool good = false;
            switch (*header >> 1) {
                case 0:
                    good = Stored();
                    break;
                case 1:
                    good = FixedCodes() && Codes();
                    break;
                case 2:
                    good = DynamicCodes() && Codes();
                    break;
                default:
                    break;
            }
            if (!good) {
                return std::nullopt;
            }
        }
        if (at_ != out_.size()) {
            return std::nullopt;
        }
        return std::move(out_);
    }

  private:
    bool Stored() {
        in_.AlignToByte();
        const std::optional<std::uint32_t> length = in_.Bits(16);
        const std::optional<std::uint32_t> check = in_.Bits(16);
        if (!length || !check || (*length ^ 0xFFFFu) != *check || *length > out_.size() - at_) {
            return false;
        }
        for (std::uint32_t i = 0; i < *length; ++i) {
            const std::optional<std::uint32_t> byte = in_.Bits(8);
            if (!byte) {
                return false;
            }
            out_[at_++] = static_cast<std::uint8_t>(*byte);
        }
        return true;
    }

    bool FixedCodes() {
        std::array<std::uint8_t, 288> lengths{};
        for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
            lengths[symbol] = symbol < 144 ? 8 : symbol < 256 ? 9 : symbol < 280 ? 7 : 8;
        }
        std::array<std::uint8_t, 30> distances{};
        distances.fill(5);
        return literals_.Build(lengths) && distances_.Build(distances);
    }

    bool DynamicCodes() {
        const std::optional<std::uint32_t> literalCount = in_.Bits(5);
        const std::optional<std::uint32_t> distanceCount = in_.Bits(5);
        const std::optional<std::uint32_t> lengthCodeCount = in_.Bits(4);
        if (!literalCount || !distanceCount || !lengthCodeCount || *literalCount > 29 ||
            *distanceCount > 29) {
            return false;
        }
        // The lengths of the code that sends the two codes' lengths, in this order.
        constexpr std::array<std::uint8_t, 19> kOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                         11, 4,  12, 3, 13, 2, 14, 1, 15};
        std::array<std::uint8_t, 19> lengthCodeLengths{};
        for (std::uint32_t i = 0; i < *lengthCodeCount + 4; ++i) {
            const std::optional<std::uint32_t> length = in_.Bits(3);
            if (!length) {
                return false;
            }
            lengthCodeLengths[kOrder[i]] = static_cast<std::uint8_t>(*length);
        }
        HuffmanTable lengthCode;
        if (!lengthCode.Build(lengthCodeLengths)) {
            return false;
        }
        const std::size_t literals = *literalCount + 257;
        const std::size_t total = literals + *distanceCount + 1;
        std::array<std::uint8_t, 286 + 30> lengths{};
        std::size_t at = 0;
        while (at < total) {
            const std::optional<int> symbol = lengthCode.Decode(in_);
            if (!symbol) {
                return false;
            }
            if (*symbol < 16) {
                lengths[at++] = static_cast<std::uint8_t>(*symbol);
                continue;
            }
            std::uint8_t repeated = 0;
            std::optional<std::uint32_t> extra;
            std::uint32_t times = 0;
            if (*symbol == 16) {
                if (at == 0) {
                    return false;
                }
                repeated = lengths[at - 1];
                extra = in_.Bits(2);
                times = 3;
            } else if (*symbol == 17) {
                extra = in_.Bits(3);
                times = 3;
            } else {
                extra = in_.Bits(7);
                times = 11;
            }
            if (!extra || at + times + *extra > total) {
                return false;
            }
            for (std::uint32_t i = 0; i < times + *extra; ++i) {
                lengths[at++] = repeated;
            }
        }
        if (lengths[256] == 0) {
            return false;
        }
        const std::span<const std::uint8_t> all(lengths.data(), total);
        return literals_.Build(all.first(literals)) && distances_.Build(all.subspan(literals));
    }

    // Literals and copies up to the end of the block.
    bool Codes() {
        for (;;) {
            const std::optional<int> symbol = literals_.Decode(in_);
            if (!symbol) {
                return false;
            }
            if (*symbol < 256) {
                if (at_ == out_.size()) {
                    return false;
                }
                out_[at_++] = static_cast<std::uint8_t>(*symbol);
                continue;
            }
            if (*symbol == 256) {
                return true;
            }
            const auto lengthCode = static_cast<std::size_t>(*symbol - 257);
            if (lengthCode >= kLengthBase.size()) {
                return false;
            }
            const std::optional<std::uint32_t> lengthExtra = in_.Bits(kLengthExtra[lengthCode]);
            const std::optional<int> distanceCode = distances_.Decode(in_);
            if (!lengthExtra || !distanceCode ||
                static_cast<std::size_t>(*distanceCode) >= kDistanceBase.size()) {
                return false;
            }
            const auto d = static_cast<std::size_t>(*distanceCode);
            const std::optional<std::uint32_t> distanceExtra = in_.Bits(kDistanceExtra[d]);
            if (!distanceExtra) {
                return false;
            }
            const std::size_t length = kLengthBase[lengthCode] + *lengthExtra;
            const std::size_t distance = kDistanceBase[d] + *distanceExtra;
            if (distance > at_ || length > out_.size() - at_) {
                return false;
            }
            // A copy may overlap what it writes, so it goes byte by byte.
            std::uint8_t* to = out_.data() + at_;
            const std::uint8_t* from = to - distance;
            for (std::size_t i = 0; i < length; ++i) {
                to[i] = from[i];
            }
            at_ += length;
        }
    }

    BitReader in_;
    std::vector<std::uint8_t> out_;  // as long as the stream must unpack to
    std::size_t at_ = 0;             // how much of it is written
    HuffmanTable literals_;
    HuffmanTable distances_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> Inflate(std::span<const std::uint8_t> deflated,
                                                 std::size_t size) {
    return Decoder(deflated, size).Run();
}

}  // namespace korvalen
