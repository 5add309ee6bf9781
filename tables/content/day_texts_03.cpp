// Birth-day texts for March.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts03[31] = {
    // 1 March
    {"The Day of Leek and Daffodil",
     "Modest, Kind-hearted, Dutiful",
     "Homesick, Thin-skinned, Unassertive",
     "Do the small tasks gladly; they are the stitches that hold a life together"},
    // 2 March
    {"The Day of Bean Sowing",
     "Green-fingered, Unassuming, Calm",
     "Fretful, Easily led",
     "Plant in cold ground with a warm heart; the beans know their season"},
    // 3 March
    {"The Day of Festival Dolls",
     "Cherishing, Elegant, Loyal to kin",
     "Dreamy, Clinging to the past",
     "Display your treasures for a season, then put them away so they stay precious"},
    // 4 March
    {"The Day of Saint Casimir's Fair",
     "Skilled maker, Genial",
     "Spendthrift, Distractible, Soft touch",
     "Buy one thing made by hand each spring and let it remind you of the maker"},
    // 5 March
    {"The Day of Saint Piran's Flag",
     "Resilient, Cheery, Resourceful",
     "Overfond of ale, Easily swayed",
     "Heat the dark stone long enough and it will give up its shining tin"},
    // 6 March
    {"The Day of the Anchoress",
     "Spiritual, Persistent, Self-disciplined",
     "Severe, Reclusive, Scrupulous",
     "Close the door now to open it wider later"},
    // 7 March
    {"The Day of the Two Companions",
     "Steadfast companion, Brave, Equal-minded",
     "Reckless for others, Self-sacrificing",
     "Stand so close beside someone that no one can tell who is helping whom"},
    // 8 March
    {"The Day of Mimosa Sprigs",
     "Empowering, Compassionate, Big-hearted",
     "Overextended, Restive",
     "Give flowers to the women who taught you and courage to the girls who follow"},
    // 9 March
    {"The Day of the Angel's Lamp",
     "Devoted homemaker, Prayerful",
     "Overburdened, Self-forgetting",
     "Walk as if an unseen friend carried a lamp beside you; the road grows kinder"},
    // 10 March
    {"The Day of Lark Buns",
     "Welcoming, Bright-spirited, Heartening",
     "Impatient for spring, Overeager",
     "Toss a lark bun high and call the spring"},
    // 11 March
    {"The Day of the Saints' Calendar",
     "Reverent, Dedicated, Deep-thinking",
     "Obsessive, Intense, Closed-off",
     "Remember one forgotten name each day and the world grows a little less lonely"},
    // 12 March
    {"The Day of the Undertow",
     "Magnetic, Insightful, Unafraid of depths",
     "Manipulative, Sullen, Suspicious",
     "What pulls beneath the surface can carry you out or bring you home; learn its rhythm"},
    // 13 March
    {"The Day of New Planets",
     "Keen-eyed, Musical, Tenacious",
     "Overworked, Single-minded, Night-owl",
     "Keep looking where others stopped; the sky still has room for surprises"},
    // 14 March
    {"The Day of Unending Decimals",
     "Imaginative, Playful, Drawn to the infinite",
     "Absent-minded, Socially shy, Lost in thought",
     "The loveliest answers never quite end"},
    // 15 March
    {"The Day of the Ides",
     "Intuitive, Watchful, Prudent",
     "Fearful, Distrustful, Deaf to advice",
     "What warning have you been too busy to hear?"},
    // 16 March
    {"The Day of Welcome Rain",
     "Peacemaking, Merciful",
     "Overly pliant, Gullible, Weepy",
     "Pray for rain, and carry a bucket to your neighbour's field anyway"},
    // 17 March
    {"The Day of the Shamrock",
     "Charismatic, Gregarious, Spiritual",
     "Sentimental, Easily led, Too fond of a tale",
     "Great truths fit on a small leaf"},
    // 18 March
    {"The Day of Rising Sap",
     "Energetic, Reborn, Alert to change",
     "Torn, Jittery, Scattered",
     "Something in you is climbing towards the light; give it a little room"},
    // 19 March
    {"The Day of the Carpenter's Bench",
     "Quietly capable, Humble, Self-giving",
     "Silent to a fault, Self-effacing",
     "Do the honest work; let others tell it"},
    // 20 March
    {"The Day of Equal Hours",
     "Balanced, Wise, Self-renewing",
     "Ambivalent, Unsettled",
     "Light and dark share the day equally; give both their due and then choose the light"},
    // 21 March
    {"The Day of Sprouting Wheat",
     "Pioneering, Fresh-spirited, Daring",
     "Headlong, Impatient, Combative",
     "Grow something green for the new year, then give it to running water"},
    // 22 March
    {"The Day of Priest Holes",
     "Clever-handed, Intrepid, Discreet",
     "Foolhardy, Close-mouthed, Impatient",
     "Build shelter for others with whatever skill you have, however small the space"},
    // 23 March
    {"The Day of March Gales",
     "Dynamic, Invigorating, Frank",
     "Blustering, Tactless, Erratic",
     "Blow away the stale; spare the blossom"},
    // 24 March
    {"The Day of the Outspoken Shepherd",
     "Just-minded, Valiant, Outspoken",
     "Confrontational, Impetuous",
     "Speak up for those who cannot, and let your trembling be part of your courage"},
    // 25 March
    {"The Day of Annunciation Lilies",
     "Willing, Brave-hearted, Quick to answer",
     "Rushing ahead, Unprepared",
     "When great news comes knocking, answer first with a simple 'yes'"},
    // 26 March
    {"The Day of Struck Flint",
     "Sparky, Decisive, Action-minded",
     "Short fuse, Domineering",
     "One good spark needs dry tinder; prepare the ground before you strike"},
    // 27 March
    {"The Day of the Salt Bearer",
     "Bold founder, Practical, Vigorous",
     "Abrasive, Overbearing, Hasty",
     "Be the salt: a little changes everything"},
    // 28 March
    {"The Day of Boxing Hares",
     "Lively, Agile, Plucky",
     "Quarrelsome, Jumpy, Reckless",
     "Stand up for yourself in the open field, then run off laughing"},
    // 29 March
    {"The Day of Blackthorn Winter",
     "Unflinching, Early-rising, Bright",
     "Prickly, Defensive, Brash",
     "Bloom before the leaves if you must; the bees will thank your courage"},
    // 30 March
    {"The Day of Thirty Rungs",
     "Aspiring, Self-improving, Steady",
     "Overstriving, Harsh on self, Competitive",
     "Climb a rung a day; never count the rest"},
    // 31 March
    {"The Day of Spring Cleaning",
     "Refreshing, Clear-headed, Brisk",
     "Overzealous, Throws too much away",
     "Open every window wide and let the last of winter blow out of the house"},
};

}  // namespace velmora
