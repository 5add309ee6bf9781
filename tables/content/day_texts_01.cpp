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
    {"The Day of the Scholar Friends",
     "Studious, Principled, True friend",
     "Austere, Overly serious",
     "A friendship built on shared questions outlasts one built on easy answers"},
    // 3 January
    {"The Day of the City Guardian",
     "Calm in a crisis, Protective, Resourceful",
     "Controlling, Reluctant to rest",
     "Courage is often nothing grander than staying put and keeping the lamps lit"},
    // 4 January
    {"The Day of the Midwinter Meteors",
     "Ambitious, Quick to wonder, Inspired",
     "Restless, Easily disappointed, Hasty",
     "When did you last stay up late just to watch the sky?"},
    // 5 January
    {"The Day of the Twelfth Night Revels",
     "Merry, Sociable, Natural host",
     "Overindulgent, Scattered, Loath to end the party",
     "Celebrate fully, then take down the greenery with thanks and a clear head"},
    // 6 January
    {"The Day of the Star Followers",
     "Devoted seeker, Patient, Openhanded",
     "Distant, Secretive, Wanders from home",
     "The wise never ask how far away the star is, only whether it still shines"},
    // 7 January
    {"The Day of the Distaff Spinner",
     "Industrious, Good-humoured, Deft-handed",
     "Workaholic, Impatient with idlers",
     "Take up the thread again gently; the work has waited for you and can wait a moment more"},
    // 8 January
    {"The Day of the Plough Blessing",
     "Grounded, Hardworking, Community-minded",
     "Set in old ways, Blunt, Grudging",
     "Bless the tool before the task, and the task will bless the hand"},
    // 9 January
    {"The Day of the Frost Fair",
     "Enterprising, Jovial, Adaptable",
     "Opportunistic, Careless with risk, Showy",
     "When the river freezes, set up your stall; when it thaws, be ready to row"},
    // 10 January
    {"The Day of the Drystone Waller",
     "Patient builder, Dependable",
     "Slow to forgive, Dour, Inflexible",
     "Every stone you set with care will carry a weight you may never see"},
    // 11 January
    {"The Day of the Burning Clavie",
     "Fearless, Spirited, Keeper of customs",
     "Defiant, Hot-tempered, Clannish",
     "Carry your fire around the old boundaries and share its embers with the neighbours for luck"},
    // 12 January
    {"The Day of the Cloister Friendship",
     "Loyal companion, Discerning, Gentle",
     "Possessive, Prone to worry",
     "A true friend keeps your secrets and your hopes with the same care"},
    // 13 January
    {"The Day of Saint Hilary's Frost",
     "Hardy, Cool-headed, Persevering",
     "Frosty manner, Guarded, Pessimistic",
     "The coldest day of the year is also the one from which every day grows warmer"},
    // 14 January
    {"The Day of the Winter Kites",
     "High-aiming, Deft, Light-hearted",
     "Rivalrous, Easily distracted, Vain",
     "Hold the string firmly and let the wind do the climbing for you"},
    // 15 January
    {"The Day of the Raven's Loaf",
     "Self-sufficient, Contemplative, Frugal",
     "Withdrawn, Hard to reach, Stubbornly solitary",
     "Solitude is a well, not a wall; draw from it and share the water"},
    // 16 January
    {"The Day of the Practical Dreamer",
     "Visionary, Level-headed, Original",
     "Contradictory, Moody, Self-absorbed",
     "Dream in wide colours, then build in sturdy grey stone"},
    // 17 January
    {"The Day of the Orchard Wassail",
     "Warm, Nurturing, Open-hearted",
     "Boisterous, Excessive",
     "Sing to the trees in winter and they may remember you in autumn"},
    // 18 January
    {"The Day of the Reconciling Hand",
     "Conciliatory, Broad-minded, Diplomatic",
     "Indecisive, Over-accommodating",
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
    {"The Day of the Blessed Lambs",
     "Pure-hearted, Idealistic, Humane",
     "Naive, Rebellious, Detached",
     "Keep one corner of your life as soft and unspoiled as new wool"},
    // 22 January
    {"The Day of the Vintner's Saint",
     "Sunny, Convivial, Forward-thinking",
     "Flighty, Erratic, Overconfident",
     "One bright hour in a grey season can tell you what the harvest may be"},
    // 23 January
    {"The Day of the Open Purse",
     "Charitable, Fair-minded, Humanitarian",
     "Impersonal, Headstrong, Eccentric",
     "Give as though the one receiving were doing you the favour"},
    // 24 January
    {"The Day of the Gentle Pen",
     "Articulate, Tactful, Kind-spoken",
     "Opinionated, Wordy, Distracted",
     "Write every letter as if the reader were tired and in need of kindness"},
    // 25 January
    {"The Day of the Burns Supper",
     "Warm-blooded, Egalitarian, Witty",
     "Impulsive, Rakish, Careless with money",
     "Raise a glass to the ordinary heart, for that is where every song is born"},
    // 26 January
    {"The Day of the Trusted Apprentice",
     "Teachable, Reliable, Forward-looking",
     "Timid, Overly dependent, Self-doubting",
     "Whose lessons are you still carrying, and to whom will you hand them on?"},
    // 27 January
    {"The Day of the Open Schoolroom",
     "Progressive, Patient teacher, Inspiring",
     "Preachy, Impatient with custom",
     "Every lesson you give away stays with you as well"},
    // 28 January
    {"The Day of the Angelic Doctor",
     "Systematic, Brilliant, Even-tempered",
     "Overanalytical, Absent-minded, Ponderous",
     "Question everything kindly, including your own best answers"},
    // 29 January
    {"The Day of the Water Bearer's Jar",
     "Generous spirit, Clear-thinking, Truthful",
     "Contrary, Cool, Stubbornly unique",
     "Pour out what you know freely; a jar that is never emptied can never be filled again"},
    // 30 January
    {"The Day of the Lively Debate",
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
