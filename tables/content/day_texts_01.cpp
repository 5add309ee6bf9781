// Birth-day texts for January.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts01[31] = {
    // 1 January
    {"The Day of the Janus Gate",
     "Purposeful, Clear-eyed, Steadfast",
     "Unbending, Brooding, Self-critical",
     "Look back once with gratitude, then face the year with both hands open"},
    // 2 January
    {"The Day of Scholar Friends",
     "Studious, Principled, True friend",
     "Austere, Overly serious, Slow to trust",
     "A friendship built on shared questions outlasts one built on easy answers"},
    // 3 January
    {"The Day of the City Guardian",
     "Calm in a crisis, Protective, Resourceful",
     "Controlling, Reluctant to rest",
     "Courage is often nothing grander than staying put and keeping the lamps lit"},
    // 4 January
    {"The Day of Midwinter Meteors",
     "Ambitious, Quick to wonder, Inspired",
     "Restless, Easily disappointed, Hasty",
     "When did you last stay up late just to watch the sky?"},
    // 5 January
    {"The Day of Twelfth Night",
     "Sense of occasion, Dry-witted, Orderly",
     "Stiff, Rule-bound, Gloomy when it ends",
     "Celebrate fully on the last night of the feast, then take down the greenery with thanks and a clear head"},
    // 6 January
    {"The Day of Star Followers",
     "Devoted seeker, Patient, Open-handed",
     "Distant, Secretive, Single-minded",
     "The wise never ask how far away the star is, only whether it still shines"},
    // 7 January
    {"The Day of Distaff Spinning",
     "Industrious, Good-humoured, Deft-handed",
     "Workaholic, Impatient with idlers",
     "Take up the thread again gently; the work has waited for you and can wait a moment more"},
    // 8 January
    {"The Day of Plough Blessings",
     "Grounded, Hard-working, Community-minded",
     "Set in old ways, Blunt, Grudging",
     "Bless the tool and the task blesses you"},
    // 9 January
    {"The Day of the Frost Fair",
     "Enterprising, Shrewd, Adaptable",
     "Opportunistic, Calculating, Money-minded",
     "When the river freezes, set up your stall; when it thaws, be ready to row"},
    // 10 January
    {"The Day of Drystone Walls",
     "Patient builder, Dependable, Thorough",
     "Slow to forgive, Dour, Inflexible",
     "A wall well built outlives its builder"},
    // 11 January
    {"The Day of the Burning Clavie",
     "Fearless, Spirited, Keeper of customs",
     "Defiant, Stubborn, Clannish",
     "Carry your fire around the old boundaries and share its embers with the neighbours for luck"},
    // 12 January
    {"The Day of Cloister Friendships",
     "Loyal companion, Discerning, Gentle",
     "Possessive, Prone to worry, Reserved",
     "A true friend keeps your secrets and hopes"},
    // 13 January
    {"The Day of Saint Hilary's Frost",
     "Hardy, Cool-headed, Persevering",
     "Frosty manner, Guarded, Pessimistic",
     "The coldest day of the year is also the one from which every day grows warmer"},
    // 14 January
    {"The Day of Winter Kites",
     "High-aiming, Deft, Patient",
     "Rivalrous, Status-conscious, Vain",
     "Hold firm and let the wind do the climbing"},
    // 15 January
    {"The Day of the Raven's Loaf",
     "Self-sufficient, Contemplative, Frugal",
     "Withdrawn, Hard to reach, Stubbornly solitary",
     "Solitude is a well, not a wall. Draw from it as often as you need, and share the water"},
    // 16 January
    {"The Day of Practical Dreams",
     "Visionary, Level-headed, Original",
     "Contradictory, Moody, Self-absorbed",
     "Dream in colour, build in stone"},
    // 17 January
    {"The Day of Wassailed Orchards",
     "Patient, Far-sighted, Faithful to custom",
     "Reserved, Superstitious, Slow to thaw",
     "Sing to the trees in winter and they may remember you in autumn"},
    // 18 January
    {"The Day of Bridge Builders",
     "Conciliatory, Pragmatic, Diplomatic",
     "Overcautious, Over-accommodating, Reserved",
     "Between two quarrelling banks there is always room for one more bridge"},
    // 19 January
    {"The Day of the Summit Cairn",
     "Determined, Accomplished, Far-seeing",
     "Driven, Lonely at the top, Unyielding",
     "When you reach the top, add a stone to the cairn for those who climb after you"},
    // 20 January
    {"The Day of Saint Agnes' Eve",
     "Imaginative, Hopeful, Inventive",
     "Dreamy, Unpredictable, Aloof",
     "What you dream on a cold night may become the plan you follow in spring..."},
    // 21 January
    {"The Day of Blessed Lambs",
     "Pure-hearted, Idealistic, Humane",
     "Naive, Rebellious, Detached",
     "Keep something in you as soft as new wool"},
    // 22 January
    {"The Day of the Vintner's Saint",
     "Sunny, Convivial, Forward-thinking",
     "Flighty, Erratic, Overconfident",
     "One bright hour in a grey season can tell you what the harvest may be"},
    // 23 January
    {"The Day of Open Purses",
     "Charitable, Fair-minded, Humanitarian",
     "Impersonal, Headstrong, Eccentric",
     "Give as if you were being done a favour"},
    // 24 January
    {"The Day of the Gentle Pen",
     "Articulate, Tactful, Kind-spoken",
     "Opinionated, Wordy, Distracted",
     "Write every letter as if the reader were tired and in need of kindness"},
    // 25 January
    {"The Day of Burns Supper",
     "Warm-blooded, Egalitarian, Witty",
     "Impulsive, Rakish, Careless with money",
     "Raise a glass to the ordinary heart, for that is where every song is born"},
    // 26 January
    {"The Day of Willing Apprentices",
     "Teachable, Reliable, Forward-looking",
     "Restless, Contrary, Self-doubting",
     "Whose lessons are you still carrying, and to whom will you hand them on?"},
    // 27 January
    {"The Day of Open Schoolrooms",
     "Progressive, Patient teacher, Inspiring",
     "Preachy, Impatient with custom",
     "A lesson given away is never lost"},
    // 28 January
    {"The Day of the Angelic Doctor",
     "Systematic, Brilliant, Even-tempered",
     "Overanalytical, Absent-minded, Ponderous",
     "Question kindly, your own answers first"},
    // 29 January
    {"The Day of the Water Bearer's Jar",
     "Generous spirit, Clear-thinking, Truthful",
     "Contrary, Cool, Stubbornly unique",
     "Pour out what you know freely; a jar that is never emptied can never be filled again"},
    // 30 January
    {"The Day of Lively Debate",
     "Quick-minded, Curious, Persuasive",
     "Argumentative, Fickle, Nervy",
     "Argue to discover, never merely to win"},
    // 31 January
    {"The Day of the Playground Priest",
     "Youthful, Entertaining, Encouraging",
     "Unserious, Fidgety, Overstretched",
     "Joy is a skill; practise it the way an acrobat does, a little every day"},
};

}  // namespace velmora
