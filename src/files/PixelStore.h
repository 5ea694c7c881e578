#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace korvalen {

// The memory of pictures that are done with, kept for the surfaces drawn next: a run of many
// figures then draws into memory it has used before instead of having every new surface's
// pages zeroed by the system. Safe to use from several threads; it keeps at most `most`
// pieces and lets any more go.
class PixelStore {
  public:
    explicit PixelStore(std::size_t most) : most_(most) {}

    // The smallest piece kept that holds `pixels` pixels, or an empty one when none does: a
    // small picture does not hold on to a large one's memory.
    std::vector<std::uint32_t> Take(std::size_t pixels) {
        const std::lock_guard lock(mutex_);
        auto best = kept_.end();
        for (auto it = kept_.begin(); it != kept_.end(); ++it) {
            if (it->capacity() >= pixels &&
                (best == kept_.end() || it->capacity() < best->capacity())) {
                best = it;
            }
        }
        if (best == kept_.end()) {
            return {};
        }
        std::vector<std::uint32_t> piece = std::move(*best);
        kept_.erase(best);
        return piece;
    }

    void Give(std::vector<std::uint32_t> piece) {
        const std::lock_guard lock(mutex_);
        if (kept_.size() < most_ && piece.capacity() > 0) {
            kept_.push_back(std::move(piece));
        }
    }

  private:
    std::mutex mutex_;
    std::vector<std::vector<std::uint32_t>> kept_;
    std::size_t most_;
};

}  // namespace korvalen
