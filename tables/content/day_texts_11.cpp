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
    {"The Day of Remembered Names",
     "Faithful, Tender-hearted, Reflective",
     "Melancholy, Nostalgic, Clinging",
     "Say the names of those you have lost; love does not end with breath"},
    // 3 November
    {"The Day of the Stag Vision",
     "Keen-eyed, Reverent, Resolute",
     "Ruthless, Solitary, Single-minded",
     "Sometimes the very thing you chase turns around and changes your life"},
    // 4 November
    {"The Day of Still Pools",
     "Intuitive, Calm, Deep-feeling",
     "Withdrawn, Evasive, Changeable",
     "Still water mirrors the sky; let your mind grow quiet enough to see"},
    // 5 November
    {"The Day of Bonfire Night",
     "Spirited, Daring, Warm-hearted",
     "Rebellious, Explosive, Short fuse",
     "Light your fire for warmth and gathering, never only for the blaze"},
    // 6 November
    {"The Day of Broken Chains",
     "Freedom-loving, Compassionate, Steadfast",
     "Defiant, Self-isolating",
     "First undo the chains your fears forged"},
    // 7 November
    {"The Day of Misty Marshes",
     "Mysterious, Sensitive, Imaginative",
     "Elusive, Muddled, Escapist",
     "The fog will lift in its own time; walk slowly until it does"},
    // 8 November
    {"The Day of the Dream Weaver",
     "Creative, Psychic, Wholehearted",
     "Dreamy, Overintense, Loses track of time",
     "Weave your dreams into something you can hold in the morning"},
    // 9 November
    {"The Day of Moonlit Tides",
     "Empathic, Magnetic, Deeply faithful",
     "Jealous, Overemotional, Brooding",
     "Feelings rise and fall like tides; you need not drown in any of them"},
    // 10 November
    {"The Day of Iron Promises",
     "Committed, Unwavering, Trustworthy",
     "Unforgiving, Rigid, Keeps score",
     "Keep your promises, and forgive yourself the few you cannot keep"},
    // 11 November
    {"The Day of Saint Martin's Cloak",
     "Generous, Gallant, Compassionate",
     "All-or-nothing, Self-sacrificing",
     "Half a cloak given in the cold can warm two people for a lifetime"},
    // 12 November
    {"The Day of the Hearth Keeper",
     "Protective, Nurturing, Devoted",
     "Possessive, Moody, Smothering",
     "Home is a warmth to share, not a fort"},
    // 13 November
    {"The Day of Deep Roots",
     "Persistent, Constant, Resourceful",
     "Stubborn, Grudge-holding, Slow to trust",
     "Deep roots grow in dark soil"},
    // 14 November
    {"The Day of Secret Gardens",
     "Private, Green-fingered, Deep-rooted",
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
    {"The Day of Gathering Storms",
     "Forceful, Visionary, Frank",
     "Rebellious, Blunt, Volatile",
     "Clear the air, but not only with thunder"},
    // 19 November
    {"The Day of the Nocked Arrow",
     "Purposeful, Focused, Penetrating",
     "Impatient, Quick to judge, Ruthless",
     "Aim carefully; the arrow cannot be called back once it flies"},
    // 20 November
    {"The Day of the Lamp Below",
     "Truth-seeking, Fearless, Staunch",
     "Tactless, Obsessive, Suspicious",
     "Seek the truth, and hold it gently"},
    // 21 November
    {"The Day of Temple Steps",
     "Earnest, Dedicated, Insightful",
     "Overzealous, Guarded, Strict with self",
     "Climb your stairs one by one, greeting each step as a gift; the top will be there when you arrive"},
    // 22 November
    {"The Day of the Singing Heart",
     "Musical, Optimistic, Expressive",
     "Extravagant, Dramatic, Drowns out others",
     "Sing while you work, even silently; the heart keeps time"},
    // 23 November
    {"The Day of Ringing Anvils",
     "Strong-willed, Inventive, Jovial",
     "Hot-tempered, Blunt, Heavy-handed",
     "Strike while the iron is hot, but let it cool before you judge the shape"},
    // 24 November
    {"The Day of Unmapped Roads",
     "Adventurous, Cheerful, Independent",
     "Uncommitted, Never stays put",
     "The road teaches what no book can; travel light and listen"},
    // 25 November
    {"The Day of the Spinning Wheel",
     "Eloquent, Fearless, Clever",
     "Argumentative, Headstrong, Goes round in circles",
     "Turn the wheel once more; every revolution spins a little more thread"},
    // 26 November
    {"The Day of Stirred Puddings",
     "Jovial, Hospitable, Hopeful",
     "Spendthrift, Sweet tooth, Loud",
     "Stir in a wish while the pudding is young; wishes need time to ripen"},
    // 27 November
    {"The Day of Hearty Laughter",
     "Humorous, Generous, Frank",
     "Tactless, Boisterous, Overconfident",
     "A good laugh shared is a road made shorter"},
    // 28 November
    {"The Day of Star Charts",
     "Philosophical, Broad-minded, Hopeful",
     "Preachy, Head in the clouds, Scattered",
     "Look up before you say impossible"},
    // 29 November
    {"The Day of the Centaur's Stride",
     "Spirited, Athletic, Principled",
     "Impulsive, Careless, Foot-in-mouth",
     "Run towards love, not away from fear"},
    // 30 November
    {"The Day of the Saltire Cross",
     "Loyal, Welcoming, Seafaring spirit",
     "Hasty, Overgenerous, Clannish",
     "Cast your net wide, and share the catch with those waiting on the shore"},
};

}  // namespace velmora
