// Descriptions of the ten ruling planets, by planet number.
#include "tables/sign_tables.h"

namespace velmora {

const char* const kRulerDescriptions[10] = {
    // 0 Pluto, ruler of Scorpio
    "Pluto is a masculine planet and the ruler of Scorpio.  It governs endings and rebirth, "
    "hidden wealth and the deep forces that change a life from within.",
    // 1 the Sun, ruler of Leo
    "The Sun is a masculine planet and the ruler of Leo.  It stands for the self, vitality "
    "and will, the warmth a person gives out and the wish to shine.",
    // 2 the Moon, ruler of Cancer
    "The Moon is a feminine planet and the ruler of Cancer.  It governs feelings, memory and "
    "the home, the tides of mood and the need to nurture and be nurtured.",
    // 3 Jupiter, ruler of Sagittarius
    "Jupiter is a masculine planet and the ruler of Sagittarius.  It brings growth, good "
    "fortune and generosity.  It also rules faith, higher learning and long journeys.",
    // 4 Uranus, ruler of Aquarius
    "Uranus is a masculine planet and the ruler of Aquarius.  It is the planet of sudden "
    "change, invention and freedom, breaking old patterns to make room for the new.",
    // 5 Mercury, ruler of Gemini and Virgo
    "Mercury is a neutral planet and the ruler of Gemini and Virgo.  It governs the mind, "
    "speech and writing, trade and travel, and every kind of message and exchange.",
    // 6 Venus, ruler of Taurus and Libra
    "Venus is a feminine planet and the ruler of Taurus and Libra.  It rules love, beauty and "
    "harmony, the arts and pleasures, and the worth we give to things and people.",
    // 7 Neptune, ruler of Pisces
    "Neptune is a feminine planet and the ruler of Pisces.  It governs dreams, intuition and "
    "compassion, music and the sea.  It also rules illusion and the wish to escape.",
    // 8 Saturn, ruler of Capricorn
    "Saturn is a masculine planet and the ruler of Capricorn.  It stands for time, discipline "
    "and duty, the limits that give a life its shape and the rewards of patience.",
    // 9 Mars, ruler of Aries
    "Mars is a masculine planet and the ruler of Aries.  It rules energy, courage and desire, "
    "the drive to act and to compete, and the heat of anger and passion.",
};

}  // namespace velmora
