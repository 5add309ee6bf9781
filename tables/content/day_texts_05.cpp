// Birth-day texts for May.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts05[31] = {
    // 1 May
    {"The Day of the Maypole Ribbons",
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
     "A friend who walks beside you doubles the strength of every step"},
    // 4 May
    {"The Day of the Fire Bucket",
     "Brave, Protective, Level-headed",
     "Reckless, Overburdened, Gruff",
     "Guard the hearth of a neighbour as you would guard your own"},
    // 5 May
    {"The Day of the Hawthorn Blossom",
     "Graceful, Sensuous, Slow to anger",
     "Vain, Lazy, Prickly",
     "Even the thorniest hedge is crowned in white when its season comes"},
    // 6 May
    {"The Day of the Nightingale's Song",
     "Musical, Alert, Self-reliant",
     "Shy, Sleepless, Hard to reach",
     "Sing in the dark as well as in the light; someone awake is listening"},
    // 7 May
    {"The Day of the Loosened Tongue",
     "Eloquent, Kind, Encouraging",
     "Talkative, Interrupting, Opinionated",
     "Help one shy voice find its words and you will have taught a choir"},
    // 8 May
    {"The Day of the Flora Dance",
     "Joyful, Sociable, Light-footed",
     "Scattered, Extravagant, Overexcited",
     "Dance in at the front door and chase the winter out of the back one!"},
    // 9 May
    {"The Day of the Cowslip Meadow",
     "Serene, Loyal, Nature-loving",
     "Melancholy, Stubborn, Withdrawn",
     "Walk softly where the meadow is gold; beauty this brief deserves your whole attention"},
    // 10 May
    {"The Day of the Stone Mason",
     "Methodical, Enduring, Skilled builder",
     "Inflexible, Workaholic, Dour",
     "Lay each stone as though the whole cathedral rested on it"},
    // 11 May
    {"The Day of the First Ice Saint",
     "Prudent, Watchful, Calm",
     "Pessimistic, Overcautious, Cool",
     "Do not set out your tender seedlings until the last frost has had its say"},
    // 12 May
    {"The Day of the Late Frost",
     "Resilient, Clear-eyed, Hardy",
     "Brooding, Unforgiving, Guarded",
     "A cold night in spring has never yet stopped the summer from arriving"},
    // 13 May
    {"The Day of the Hillside Vision",
     "Receptive, Gentle, Trusting",
     "Credulous, Secretive, Passive",
     "What you see in stillness may be truer than anything you see in a crowd"},
    // 14 May
    {"The Day of the Drawn Lot",
     "Humble, Ready, Faithful deputy",
     "Self-effacing, Fatalistic, Hesitant",
     "When the lot falls to you, do not ask why; ask how to serve it well"},
    // 15 May
    {"The Day of the Ploughman Saint",
     "Diligent, Charitable, Down-to-earth",
     "Plodding, Set in their ways, Overworked",
     "Work your furrow well and trust that help will come to finish the row"},
    // 16 May
    {"The Day of the Brendan Voyage",
     "Seafaring, Trusting, Enduring",
     "Wandering, Unrealistic, Headstrong",
     "Some shores are found only by those willing to lose sight of land"},
    // 17 May
    {"The Day of the Shepherd Boy",
     "Contented, Devoted, Simple-hearted",
     "Naive, Solitary, Unambitious",
     "The smallest pasture can hold a whole sky if you remember to look up"},
    // 18 May
    {"The Day of the Lilac Hedge",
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
     "Patient, Forgiving, Hopeful",
     "Long-suffering, Self-sacrificing, Unassertive",
     "A rose can bloom in the snow if someone believes it is worth asking for"},
    // 23 May
    {"The Day of the Paper Kite",
     "Playful, Quick-witted, Light-hearted",
     "Flighty, Superficial, Easily bored",
     "Cut the string and the kite does not fly higher; it simply falls"},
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
    {"The Day of the Crossroads Inn",
     "Sociable, Adaptable, Good listener",
     "Gossipy, Unsettled, Two-faced",
     "Every traveller who stops with you leaves a story behind; keep the best ones"},
    // 28 May
    {"The Day of the Carrier Pigeon",
     "Reliable, Swift, Unerring",
     "Anxious, Overeager, Homesick",
     "However far the message has to travel, never forget the way home"},
    // 29 May
    {"The Day of the Royal Oak",
     "Resourceful, Loyal, Lucky",
     "Boastful, Partisan, Complacent",
     "There are times when the wisest course is to sit quietly in the branches and wait"},
    // 30 May
    {"The Day of the Armoured Maid",
     "Courageous, Visionary, Decisive",
     "Headstrong, Defiant, Impulsive",
     "Follow the voice you trust, even when the banners around you begin to waver"},
    // 31 May
    {"The Day of the Joyful Greeting",
     "Affectionate, Expressive, Welcoming",
     "Intrusive, Excitable, Chatty",
     "Go and visit the one who has been on your mind; joy grows on a doorstep"},
};

}  // namespace velmora
