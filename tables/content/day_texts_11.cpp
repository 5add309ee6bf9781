// Birth-day texts for November.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts11[30] = {
    // 1 November
    {"The Day of All Saints",
     "Idealistic, Devout, Inspiring",
     "Severe, Holier-than-thou, Unbending",
     "Ordinary people became the saints; begin today exactly where you are"},
    // 2 November
    {"The Day of the Remembered Names",
     "Faithful, Tender-hearted, Reflective",
     "Melancholy, Nostalgic, Clinging",
     "Say the names of those you have lost; love does not end with breath"},
    // 3 November
    {"The Day of the Stag Vision",
     "Keen-eyed, Reverent, Resolute",
     "Ruthless, Solitary, Single-minded",
     "Sometimes the very thing you chase turns around and changes your life"},
    // 4 November
    {"The Day of the Still Pool",
     "Intuitive, Calm, Deep-feeling",
     "Withdrawn, Evasive, Changeable",
     "Still water mirrors the sky; let your mind grow quiet enough to see"},
    // 5 November
    {"The Day of the Bonfire Night",
     "Spirited, Daring, Warm-hearted",
     "Rebellious, Explosive, Short fuse",
     "Light your fire for warmth and gathering, never only for the blaze"},
    // 6 November
    {"The Day of the Broken Chains",
     "Freedom-loving, Compassionate, Steadfast",
     "Defiant, Self-isolating",
     "Free yourself first from the chains forged by your own fears"},
    // 7 November
    {"The Day of the Misty Marsh",
     "Mysterious, Sensitive, Imaginative",
     "Elusive, Muddled, Escapist",
     "If the fog will lift in its own time, why not walk slowly until it does?"},
    // 8 November
    {"The Day of the Dream Weaver",
     "Creative, Psychic, Wholehearted",
     "Dreamy, Overintense, Loses track of time",
     "Weave your dreams into something you can hold in the morning"},
    // 9 November
    {"The Day of the Moonlit Tide",
     "Empathic, Magnetic, Deeply faithful",
     "Jealous, Overemotional, Brooding",
     "Feelings rise and fall like tides; you need not drown in any of them"},
    // 10 November
    {"The Day of the Iron Promise",
     "Committed, Unwavering, Trustworthy",
     "Unforgiving, Rigid, Keeps score",
     "Keep your promises, and forgive yourself the few you cannot keep"},
    // 11 November
    {"The Day of the Shared Cloak",
     "Generous, Gallant, Compassionate",
     "Impulsive, Self-sacrificing",
     "Half a cloak given in the cold can warm two people for a lifetime"},
    // 12 November
    {"The Day of the Hearth Keeper",
     "Protective, Nurturing, Devoted",
     "Possessive, Moody, Smothering",
     "Home is not a place you guard but a warmth you share"},
    // 13 November
    {"The Day of the Deep Root",
     "Persistent, Constant, Resourceful",
     "Stubborn, Grudge-holding, Slow to trust",
     "The deepest roots are grown in the darkest soil"},
    // 14 November
    {"The Day of the Secret Garden",
     "Private, Green-fingered",
     "Reclusive, Guarded, Sulky",
     "Tend the garden no one sees; it feeds the one everyone admires"},
    // 15 November
    {"The Day of the Learned Alchemist",
     "Inquisitive, Learned, Patient",
     "Obsessive, Absent-minded, Aloof",
     "Study the world as a mystery that longs to be understood"},
    // 16 November
    {"The Day of the Almsgiving Queen",
     "Gracious, Charitable, Capable",
     "Overdutiful, Controlling, Severe",
     "Feed someone today, with bread or with a kind word"},
    // 17 November
    {"The Day of Bread and Roses",
     "Kind-hearted, Quick-thinking, Brave",
     "Defiant, Self-denying, Covert",
     "Give what is needed, and let beauty follow in its own way"},
    // 18 November
    {"The Day of the Gathering Storm",
     "Forceful, Visionary, Frank",
     "Rebellious, Blunt, Volatile",
     "A storm clears the air; make sure you are not only the thunder"},
    // 19 November
    {"The Day of the Nocked Arrow",
     "Purposeful, Focused, Adventurous",
     "Impatient, Quick to judge, Pushy",
     "Aim carefully; the arrow cannot be called back once it flies"},
    // 20 November
    {"The Day of the Lamp Below",
     "Truth-seeking, Fearless, Staunch",
     "Tactless, Obsessive, Suspicious",
     "Shine your light into dark corners, then leave them a little kinder"},
    // 21 November
    {"The Day of the Temple Steps",
     "Earnest, Dedicated, Insightful",
     "Overzealous, Guarded, Strict with self",
     "Climb your stairs one at a time, and greet each step as a gift"},
    // 22 November
    {"The Day of the Singing Heart",
     "Musical, Optimistic, Expressive",
     "Extravagant, Dramatic, Drowns out others",
     "Sing while you work, even silently; the heart keeps time"},
    // 23 November
    {"The Day of the Ringing Anvil",
     "Strong-willed, Inventive, Jovial",
     "Hot-tempered, Blunt, Heavy-handed",
     "Strike while the iron is hot, but let it cool before you judge the shape"},
    // 24 November
    {"The Day of the Unmapped Road",
     "Adventurous, Cheerful, Independent",
     "Uncommitted, Never stays put",
     "The road teaches what no book can; travel light and listen"},
    // 25 November
    {"The Day of the Spinning Wheel",
     "Eloquent, Fearless, Clever",
     "Argumentative, Headstrong, Goes round in circles",
     "Turn the wheel once more; every revolution spins a little more thread"},
    // 26 November
    {"The Day of the Stirring Spoon",
     "Jovial, Hospitable, Hopeful",
     "Spendthrift, Sweet tooth, Loud",
     "Stir in a wish while the pudding is young; wishes need time to ripen"},
    // 27 November
    {"The Day of the Hearty Laugh",
     "Humorous, Generous, Frank",
     "Tactless, Boisterous, Overconfident",
     "Laugh at yourself first, and the world will laugh with you, never at you"},
    // 28 November
    {"The Day of the Star Chart",
     "Philosophical, Broad-minded, Hopeful",
     "Preachy, Head in the clouds, Scattered",
     "Look up at the stars before you decide what is impossible"},
    // 29 November
    {"The Day of the Centaur's Stride",
     "Spirited, Athletic, Principled",
     "Impulsive, Careless, Foot-in-mouth",
     "Run toward what you love, not away from what you fear"},
    // 30 November
    {"The Day of the Saltire Cross",
     "Loyal, Welcoming, Seafaring spirit",
     "Hasty, Overgenerous, Clannish",
     "Cast your net wide, and share the catch with those waiting on the shore"},
};

}  // namespace velmora
