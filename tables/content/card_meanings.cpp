// Meanings of the 22 major cards, by card number.
#include "tables/reading_tables.h"

namespace velmora {

const char* const kCardMeanings[22] = {
    // 0 The Fool
    "Complete freedom and trust in life.  A fresh start without plans or fear.  Innocence, "
    "spontaneity and the courage to leap.",
    // 1 The Magus
    "Skill, will and quick intelligence.  The power to turn an idea into reality.  Mastery "
    "of the tools at hand.",
    // 2 The Priestess
    "Intuition and inner knowledge.  Stillness, patience and listening.  Secrets that reveal "
    "themselves in their own time.",
    // 3 The Empress
    "Abundance, fertility and creativity.  Loving care for everything that grows.  Beauty and "
    "the pleasures of the senses.",
    // 4 The Emperor
    "Order, authority and responsibility.  The will to build and to protect.  Firm structure "
    "that gives stability.",
    // 5 The Hierophant
    "Tradition, teaching and trust in a higher meaning.  Wisdom handed down from those who "
    "came before.  Finding one's faith.",
    // 6 The Lovers
    "Love, union and choice.  Two opposites brought together.  A decision made from the heart "
    "and kept with it.",
    // 7 The Chariot
    "Drive, victory and self-control.  Moving forward with determination.  Setting out boldly "
    "on a new road.",
    // 8 Adjustment
    "Balance, justice and fair judgement.  Weighing every side honestly.  Correcting what has "
    "gone out of measure.",
    // 9 The Hermit
    "Withdrawal, reflection and inner guidance.  Seeking truth in solitude.  The lamp of "
    "one's own hard-won wisdom.",
    // 10 The Wheel of Fortune
    "Change, luck and the start of a new cycle.  The turning of fate.  An opportunity to seize "
    "while it passes.",
    // 11 Lust
    "Vital strength, courage and passion.  Joyful mastery of one's instincts.  A wholehearted "
    "appetite for life.",
    // 12 The Hanged Man
    "Surrender, patience and a new point of view.  Letting go of the old way.  A pause that "
    "brings insight.",
    // 13 Death
    "Endings and transformation.  Releasing the old so that something new can grow.  Renewal "
    "after loss.",
    // 14 Art
    "Blending, harmony and healing.  Uniting opposites into something new.  Moderation and "
    "patient refinement.",
    // 15 The Devil
    "Temptation, ambition and earthly desire.  Material power and raw vitality.  Seeing "
    "clearly what binds you.",
    // 16 The Tower
    "Sudden upheaval and release.  Old structures collapse.  A clearing that makes room for "
    "the truth.",
    // 17 The Star
    "Hope, inspiration and trust in the future.  Healing and renewal.  Following one's own "
    "guiding light.",
    // 18 The Moon
    "Dreams, illusion and the unconscious.  Uncertainty and hidden fears.  Trusting intuition "
    "through the dark.",
    // 19 The Sun
    "Joy, success and vitality.  Clarity and warmth.  A time of happiness, health and open "
    "self-expression.",
    // 20 The Aeon
    "Awakening and the dawn of a new era.  Leaving the past behind.  Rebirth into a larger "
    "understanding.",
    // 21 The Universe
    "Completion and wholeness.  The fulfilled end of a long cycle.  Harmony with the world and "
    "with oneself.",
};

}  // namespace velmora
