#pragma once

#include <QStringView>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

// Copies of texts kept close together in blocks that never move, so that the views handed out stay
// valid as long as the arena lives. Sorting many texts that lie scattered in memory costs a cache
// miss at nearly every comparison; their copies here are read from a few blocks instead.
class TTextArena
{
public:
    QStringView Add(QStringView text)
    {
        const std::size_t length = std::size_t(text.size());
        if (FBlocks.empty() || FBlockSize - FUsed < length) {
            FBlockSize = std::max(BlockSize, length);
            FBlocks.push_back(std::make_unique_for_overwrite<char16_t[]>(FBlockSize));
            FUsed = 0;
        }
        char16_t *copy = FBlocks.back().get() + FUsed;
        if (length > 0)
            std::memcpy(copy, text.utf16(), length * sizeof(char16_t));
        FUsed += length;
        return QStringView(copy, qsizetype(length));
    }

private:
    static constexpr std::size_t BlockSize = 16 * 1024;
    std::vector<std::unique_ptr<char16_t[]>> FBlocks;
    // The size of the last block (BlockSize, or a longer text's length) and how much of it is used.
    std::size_t FBlockSize = 0;
    std::size_t FUsed = 0;
};
