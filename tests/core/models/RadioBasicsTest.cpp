/*
 * Checks the basic radio formulas: wavelength, knife-edge diffraction loss with its threshold,
 * free-space loss in dB, and the names of land-cover codes, including codes outside the table.
 */
#include "models/LandCoverName.h"
#include "models/RadioBasics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(RadioBasics, WaveLengthUsesTheExactSpeedOfLight) {
    // 0.3 GHz gives 0.299792458 / 0.3 m, which is not 1 m, so the speed of light is not rounded to
    // 3e8.
    EXPECT_NEAR(WaveLength(0.3), 0.999308193333, 1e-12);
    EXPECT_NE(WaveLength(0.3), 1.0);
    EXPECT_EQ(WaveLength(0), kInf);
}

TEST(RadioBasics, KnifeEdgeLossThresholdAndCentre) {
    // At or below -0.78 the loss is 0, and NaN also gives 0.
    EXPECT_EQ(KnifeEdgeLoss(-0.78), 0);
    EXPECT_EQ(KnifeEdgeLoss(-5), 0);
    EXPECT_EQ(KnifeEdgeLoss(kNaN), 0);
    // At nu = 0 the formula 6.9 + 20 lg(sqrt((nu - 0.1)^2 + 1) + nu - 0.1) becomes 6.9 + 20
    // lg(sqrt(1.01) - 0.1).
    EXPECT_NEAR(KnifeEdgeLoss(0), 6.9 + 20 * std::log10(std::sqrt(1.01) - 0.1), 1e-12);
    EXPECT_NEAR(KnifeEdgeLoss(0), 6.03, 0.005);
    // Just above the threshold the approximation starts near 0 dB.
    EXPECT_GT(KnifeEdgeLoss(-0.7799), 0);
    EXPECT_LT(KnifeEdgeLoss(-0.7799), 0.01);
}

TEST(RadioBasics, FreeSpaceLoss) {
    // 92.44 + 20 lg f + 20 lg d: ten times f adds 20 dB, and a hundred times d adds 40 dB.
    EXPECT_NEAR(FreeSpaceLoss(1, 1), 92.44, 1e-12);
    EXPECT_NEAR(FreeSpaceLoss(10, 1), 112.44, 1e-12);
    EXPECT_NEAR(FreeSpaceLoss(1, 100), 132.44, 1e-12);
    // A zero frequency or distance takes lg 0, giving minus infinity.
    EXPECT_EQ(FreeSpaceLoss(0, 1), -kInf);
    EXPECT_EQ(FreeSpaceLoss(1, 0), -kInf);
}

TEST(RadioBasics, LandCoverNamesIncludingOutOfRangeCodes) {
    const char* names[] = {"Вода", "Вечнозеленый хвойный лес", "Вечнозеленый листв. лес", "Сезонный хвойный лес",
                           "Сезонный лиственный лес", "Смешанный лес", "Лесопосадки", "Лесостепь",
                           "Плотн. кустарник", "Редкий кустарник", "Степь", "Пашня", "Открытый грунт",
                           "Низкие здания", "Высокие здания", "Нет данных"};
    for (int code = 0; code < 16; ++code) EXPECT_EQ(LandCoverName(code), names[code]) << code;
    // Codes outside 0..15, even the int limits, fall back to the first name.
    for (int code : {16, 255, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_EQ(LandCoverName(code), "Вода") << code;
}

}  // namespace
