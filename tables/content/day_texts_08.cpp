// Birth-day texts for August.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts08[31] = {
    // 1 August
    {"The Day of Lammas Loaves",
     "Generous, Grateful, Hard-working",
     "Proud, Extravagant, Overindulgent",
     "Bless the first loaf of the new grain and share it before you taste it yourself"},
    // 2 August
    {"The Day of Travelling Circuses",
     "Daring, Entertaining, Free-spirited",
     "Reckless, Rootless, Attention-hungry",
     "Bring wonder to each town you pass through, and strike your tent with thanks"},
    // 3 August
    {"The Day of Wheat Sheaves",
     "Robust, Cheerful, Dependable",
     "Stubborn, Complacent, Lazy",
     "Bind the sheaf tightly; what is gathered together stands through the wind"},
    // 4 August
    {"The Day of the Village Confessor",
     "Big-hearted, Compassionate, Tireless",
     "Overworked, Stubborn, Austere",
     "Small places can hold great kindness; be generous where you are planted"},
    // 5 August
    {"The Day of August Snow",
     "Inspired, Serene, Graceful",
     "Haughty, Contrary, Unreachable",
     "Miracles rarely keep to the calendar; be ready to notice the snow when it falls in August"},
    // 6 August
    {"The Day of Mountaintop Light",
     "Inspiring, Visionary, Uplifting",
     "Grandiose, Impractical, Remote",
     "What you glimpse on the mountain must still be carried down into the valley"},
    // 7 August
    {"The Day of Long Summer Roads",
     "Optimistic, Adventurous, Open-handed",
     "Restless, Careless, Overconfident",
     "Stop at the top of each hill and thank the road for carrying you this far"},
    // 8 August
    {"The Day of the Torch-Bearing Hound",
     "Faithful, Zealous, Eloquent",
     "Dogmatic, Stern, Uncompromising",
     "Carry your light kindly into dark corners"},
    // 9 August
    {"The Day of Thrown Javelins",
     "Athletic, Keen-eyed, Goal-minded",
     "Competitive, Impatient, Brash",
     "Aim well, throw clean, let distance follow"},
    // 10 August
    {"The Day of Saint Lawrence's Tears",
     "Cheerful under trial, Unselfish, Witty",
     "Defiant, Sardonic, Self-neglecting",
     "Even on the hottest grill, a sense of humour keeps the soul from burning"},
    // 11 August
    {"The Day of the Silver Monstrance",
     "Serene, Unshakeable, Dignified",
     "Proud, Severe, Ascetic",
     "Stand quietly at the door with what you hold most sacred; that is defence enough"},
    // 12 August
    {"The Day of Perseids",
     "Starry-eyed, Ambitious, Big-dreaming",
     "Fleeting, Flashy, Impulsive",
     "Make a wish when the sky streaks, then get up in the morning and work for it"},
    // 13 August
    {"The Day of the Lion Tamer",
     "Brave, Commanding, Self-assured",
     "Bossy, Rash, Overbold",
     "Strength shown gently is the only kind that makes the lion lie down"},
    // 14 August
    {"The Day of Blazing Noon",
     "Energetic, Courageous, Warm",
     "Hot-headed, Sunstruck, Quick to flare",
     "Even the sun's children rest at noon"},
    // 15 August
    {"The Day of Assumption Herbs",
     "Gracious, Nurturing, Big-souled",
     "Idealistic, Lofty, Unrealistic",
     "Gather the summer's herbs into a bundle and give thanks for the whole of what has grown"},
    // 16 August
    {"The Day of Faithful Dogs",
     "Steadfast, Devoted companion, Selfless",
     "Overgenerous, Careless of self, Stubborn",
     "Care for the sick and the forgotten, and someone will bring you bread when you fall"},
    // 17 August
    {"The Day of Trumpet Calls",
     "Rousing, Ambitious, Forthright",
     "Loud, Vainglorious, Pushy",
     "Sound the call when it is needed, then be still long enough to hear the answer"},
    // 18 August
    {"The Day of the Empress Pilgrim",
     "Determined, Pious, Far-travelled",
     "Imperious, Relentless, Single-minded",
     "It is never too late to set out in search of what matters most"},
    // 19 August
    {"The Day of the Lion's Ledger",
     "Capable, Methodical, Warm",
     "Critical, Self-important, Controlling",
     "Count what you have done well before you count what is left undone"},
    // 20 August
    {"The Day of the Honey-Tongued Abbot",
     "Eloquent, Magnetic, Devoted",
     "Severe, Overzealous, Restless",
     "Speak sweetly of hard things, and bitterness will lose its grip on the listener"},
    // 21 August
    {"The Day of Orchard Gates",
     "Practical, Sharing, Discreet",
     "Fussy, Vain, Anxious",
     "The fruit is almost ready; patience now will taste better than haste"},
    // 22 August
    {"The Day of Amber Evenings",
     "Mellow, Wise, Dignified",
     "Wistful, Lordly, Exacting",
     "Let the evening light soften your judgements of the day"},
    // 23 August
    {"The Day of Gleaming Sickles",
     "Diligent, Precise, Modest",
     "Overcritical, Tense, Fault-finding",
     "A sharp blade, a gentle heart"},
    // 24 August
    {"The Day of Bartholomew Fair",
     "Shrewd, Sociable, Observant",
     "Cynical, Gossipy, Suspicious",
     "At the fair, buy only what you came for"},
    // 25 August
    {"The Day of the Oak Tree Judge",
     "Fair-minded, Conscientious, Approachable",
     "Judgemental, Rigid, Overdutiful",
     "Justice in the open air needs no shouting"},
    // 26 August
    {"The Day of Apothecary Jars",
     "Careful, Knowledgeable, Helpful",
     "Hypochondriac, Nit-picking, Prim",
     "A small remedy given at the right hour outweighs a great one given too late"},
    // 27 August
    {"The Day of the Patient Mother",
     "Persevering, Loving, Prayerful",
     "Anxious, Interfering, Tearful",
     "Tears offered in hope are never wasted, though the answer may take years"},
    // 28 August
    {"The Day of the Restless Heart",
     "Brilliant, Searching, Candid",
     "Self-indulgent, Torn, Unsatisfied",
     "What is it, truly, that you have been hungry for all along?"},
    // 29 August
    {"The Day of the Wilderness Voice",
     "Forthright, Unafraid, Incorruptible",
     "Tactless, Harsh, Self-denying",
     "Say the true thing kindly if you can, and plainly if you must"},
    // 30 August
    {"The Day of Blackberrying",
     "Resourceful, Enterprising, Nimble-fingered",
     "Prickly, Guarded, Cautious",
     "The sweetest fruit grows among thorns; reach in carefully and take your share"},
    // 31 August
    {"The Day of the Lindisfarne Walker",
     "Humble, Gentle, Unhurried",
     "Unambitious, Frugal to a fault, Shy",
     "Walk rather than ride, and you will meet the people you were sent to serve"},
};

}  // namespace velmora
