// Birth-day texts for May.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts05[31] = {
    // 1 May
    {"The Day of Maypole Ribbons",
     "Festive, Earthy, Warm-blooded",
     "Indulgent, Possessive, Slow to forgive",
     "Dance around what is rooted, and let the ribbons weave themselves"},
    // 2 May
    {"The Day of One Against All",
     "Unyielding, Principled, Clear-spoken",
     "Obstinate, Combative, Self-righteous",
     "Standing alone is bearable when you stand on something true"},
    // 3 May
    {"The Day of the Apostle Pair",
     "Companionable, Faithful, Practical helper",
     "Dependent, Easily led",
     "A friend beside you doubles every step"},
    // 4 May
    {"The Day of Fire Buckets",
     "Brave, Protective, Level-headed",
     "Stubborn, Overburdened, Gruff",
     "Guard your neighbour's hearth as your own"},
    // 5 May
    {"The Day of Hawthorn Blossom",
     "Graceful, Sensuous, Slow to anger",
     "Vain, Lazy, Prickly",
     "Even the thorniest hedge is crowned in white when its season comes"},
    // 6 May
    {"The Day of Nightingales",
     "Musical, Alert, Self-reliant",
     "Shy, Sleepless, Hard to reach",
     "Sing in the dark as well as in the light; someone awake is listening"},
    // 7 May
    {"The Day of Loosened Tongues",
     "Eloquent, Kind, Encouraging",
     "Talkative, Interrupting, Opinionated",
     "Help one shy voice find its words and you will have taught a choir"},
    // 8 May
    {"The Day of the Flora Dance",
     "Joyful, Sociable, Light-footed",
     "Indulgent, Extravagant, Loath to go home",
     "Dance in at the front door and chase the winter out of the back one!"},
    // 9 May
    {"The Day of Cowslip Meadows",
     "Serene, Loyal, Nature-loving",
     "Melancholy, Stubborn, Withdrawn",
     "Walk softly where the meadow is gold; beauty this brief deserves your whole attention"},
    // 10 May
    {"The Day of the Stone Mason",
     "Methodical, Enduring, Skilled builder",
     "Inflexible, Workaholic, Dour",
     "Lay each stone as if it bore the cathedral"},
    // 11 May
    {"The Day of Ice Saints",
     "Prudent, Watchful, Calm",
     "Pessimistic, Overcautious, Cool",
     "Do not set out your tender seedlings until the last frost has had its say"},
    // 12 May
    {"The Day of Late Frost",
     "Resilient, Clear-eyed, Hardy",
     "Brooding, Unforgiving, Guarded",
     "No spring frost has ever stopped a summer"},
    // 13 May
    {"The Day of the Hillside Vision",
     "Receptive, Gentle, Trusting",
     "Credulous, Secretive, Passive",
     "What you see in stillness may be truer than anything you see in a crowd"},
    // 14 May
    {"The Day of the Drawn Lot",
     "Humble, Ready, Faithful deputy",
     "Self-effacing, Fatalistic, Hesitant",
     "When the lot falls to you, do not waste the day asking why it fell; ask instead how to serve it well"},
    // 15 May
    {"The Day of the Ploughman Saint",
     "Diligent, Charitable, Down-to-earth",
     "Plodding, Set in their ways, Overworked",
     "Work your furrow well and trust that help will come to finish the row"},
    // 16 May
    {"The Day of Saint Brendan's Voyage",
     "Seafaring, Trusting, Enduring",
     "Unrealistic, Headstrong, Slow to turn back",
     "Some shores appear only when land is lost"},
    // 17 May
    {"The Day of the Shepherd Boy",
     "Contented, Devoted, Simple-hearted",
     "Naive, Solitary, Unambitious",
     "The smallest pasture can hold a whole sky if you remember to look up"},
    // 18 May
    {"The Day of Lilac Hedges",
     "Romantic, Tactful, Artistic",
     "Jealous, Indolent, Moody",
     "Scent travels farther than shouting; let your kindness go on ahead of you"},
    // 19 May
    {"The Day of the Goldsmith's Tongs",
     "Skilful, Bold, Witty",
     "Hot-tempered, Scheming, Wily",
     "Take temptation firmly by the nose and it will soon stop whispering"},
    // 20 May
    {"The Day of the Silver-Tongued Preacher",
     "Persuasive, Energetic, Sincere",
     "Overbearing, Fidgety, Preachy",
     "Preach first to the listener who needs it most: the one inside you"},
    // 21 May
    {"The Day of the Gemini Gate",
     "Lively, Inventive, Many-sided",
     "Inconsistent, Nervy, Fickle",
     "Which road will you choose, knowing that curiosity will supply the detours?"},
    // 22 May
    {"The Day of the Winter Rose",
     "Patient, Quick to reconcile, Hopeful",
     "Long-suffering, Restless, Unassertive",
     "A rose can bloom in the snow if someone believes it is worth asking for"},
    // 23 May
    {"The Day of Paper Kites",
     "Playful, Quick-witted, Light-hearted",
     "Flighty, Superficial, Easily bored",
     "A kite cut loose does not soar; it falls"},
    // 24 May
    {"The Day of the Warmed Heart",
     "Earnest, Fervent, Well-read",
     "Zealous, Driven, Overstretched",
     "Understanding can arrive in an ordinary room on an ordinary evening"},
    // 25 May
    {"The Day of the Venerable Chronicler",
     "Scholarly, Meticulous, Curious",
     "Bookish, Reclusive, Pedantic",
     "Write down what you have learned; someone not yet born is waiting to read it"},
    // 26 May
    {"The Day of the Merry Confessor",
     "Humorous, Warm, Disarming",
     "Flippant, Eccentric, Unruly",
     "A cheerful spirit mends the heart more surely than any amount of gloom"},
    // 27 May
    {"The Day of Crossroads Inns",
     "Sociable, Adaptable, Good listener",
     "Gossipy, Unsettled, Two-faced",
     "Every traveller who stops with you leaves a story behind; keep the best ones"},
    // 28 May
    {"The Day of Carrier Pigeons",
     "Reliable, Swift, Unerring",
     "Anxious, Overeager, Homesick",
     "However far the message has to travel, never forget the way home"},
    // 29 May
    {"The Day of Oak Apples",
     "Resourceful, Loyal, Lucky",
     "Boastful, Partisan, Complacent",
     "Some storms are best waited out in an oak"},
    // 30 May
    {"The Day of the Armoured Maid",
     "Courageous, Visionary, Decisive",
     "Headstrong, Defiant, Impulsive",
     "Follow the voice you trust, even when the banners around you begin to waver"},
    // 31 May
    {"The Day of Joyful Greetings",
     "Affectionate, Expressive, Welcoming",
     "Intrusive, Excitable, Chatty",
     "Go and visit the one who has been on your mind; joy grows on a doorstep"},
};

}  // namespace velmora
