/*
 * Maps a land-cover code to its Russian name by indexing a table kept in the order of the
 * LandClass numbering.
 */
#include "models/LandCoverName.h"

#include <array>

std::string LandCoverName(std::int32_t code) {
    static const std::array<const char*, 16> names = {
        "Вода",
        "Вечнозеленый хвойный лес",
        "Вечнозеленый листв. лес",
        "Сезонный хвойный лес",
        "Сезонный лиственный лес",
        "Смешанный лес",
        "Лесопосадки",
        "Лесостепь",
        "Плотн. кустарник",
        "Редкий кустарник",
        "Степь",
        "Пашня",
        "Открытый грунт",
        "Низкие здания",
        "Высокие здания",
        "Нет данных",
    };
    // Any code outside 1..15 falls back to entry 0, the name of code 0 itself.
    if (code < 1 || code > 15) return names[0];
    return names[static_cast<std::size_t>(code)];
}
