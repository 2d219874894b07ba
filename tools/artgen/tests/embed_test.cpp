#include "embed.h"

#include <gtest/gtest.h>

namespace artgen {
namespace {

// Reads back the bytes of the first string literal run after `marker`, as a compiler would:
// adjacent literals join, and an octal escape takes up to three digits.
std::vector<uint8_t> literalAfter(const std::string& source, const std::string& marker) {
    std::vector<uint8_t> bytes;
    size_t at = source.find(marker);
    for (at = source.find('"', at); at != std::string::npos && source[at] == '"';) {
        for (++at; source[at] != '"'; ++at) {
            if (source[at] != '\\') {
                bytes.push_back(uint8_t(source[at]));
                continue;
            }
            int value = 0, digits = 0;
            while (digits < 3 && source[at + 1] >= '0' && source[at + 1] <= '7')
                value = value * 8 + (source[++at] - '0'), ++digits;
            bytes.push_back(uint8_t(value));
        }
        at = source.find_first_not_of(" \n", at + 1);
    }
    return bytes;
}

// Zeros and small values before digits are where a short escape would swallow the next byte.
TEST(Embed, EveryByteValueSurvivesInAnyNeighbourhood) {
    std::vector<uint8_t> data;
    for (int v = 0; v < 256; ++v)
        for (const uint8_t next : {uint8_t('0'), uint8_t('7'), uint8_t('8'), uint8_t('a'), uint8_t(0), uint8_t(200)})
            data.insert(data.end(), {uint8_t(v), next});
    const std::string source = embeddedTableSource({{"Sample", data}, {"Other", {1, 2, 3}}});
    EXPECT_EQ(literalAfter(source, "kSample[]"), data);
    EXPECT_EQ(literalAfter(source, "kOther[]"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_NE(source.find("{\"Sample\", kSample, " + std::to_string(data.size()) + "}"), std::string::npos);
}

}  // namespace
}  // namespace artgen
