// Birth-day texts for October.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts10[31] = {
    // 1 October
    {"The Day of the Little Way",
     "Humble, Cheerful, Persevering",
     "Self-effacing, Overscrupulous, Fragile",
     "Great love makes small things grow"},
    // 2 October
    {"The Day of Guardian Angels",
     "Protective, Intuitive, Gentle",
     "Overanxious, Clinging, Credulous",
     "Someone is watching over you; be that someone for another"},
    // 3 October
    {"The Day of the Bold Reformer",
     "Progressive, Sociable, Fair-minded",
     "Contrary, Detached, Unsettled",
     "Change the world gently, one honest conversation at a time, and begin with the people at your own table"},
    // 4 October
    {"The Day of Brother Wolf",
     "Compassionate, Simple-hearted, Joyful",
     "Impractical, Unworldly, Headstrong",
     "Speak kindly to every creature; all of them understand a gentle tone"},
    // 5 October
    {"The Day of Falling Leaves",
     "Graceful, Reflective, Accepting",
     "Wistful, Passive, Fickle",
     "Letting go may be the most beautiful thing a tree ever does"},
    // 6 October
    {"The Day of Mountain Silence",
     "Contemplative, Serene, Fair-minded",
     "Aloof, Austere, Withholding",
     "In silence the heart hears what the noisy day keeps from it"},
    // 7 October
    {"The Day of Rosary Beads",
     "Prayerful, Patient, Soothing presence",
     "Repetitive, Rule-bound, Passive",
     "Repeat a kind thought until it is you"},
    // 8 October
    {"The Day of Weathervanes",
     "Inventive, Open-minded, Quick-witted",
     "Changeable, Unreliable, Contrary",
     "Turn with the wind if you must, but stay fastened to the roof"},
    // 9 October
    {"The Day of the Unbowed Head",
     "Dauntless, Witty, Composed",
     "Aloof, Provocative, Gallows humour",
     "Hold your head high even when the world would rather see it lowered"},
    // 10 October
    {"The Day of Lamplit Salons",
     "Sociable, Cultured, Sparkling wit",
     "Frivolous, Gossipy, Vain",
     "Good company is an art; practise it daily"},
    // 11 October
    {"The Day of Unasked Questions",
     "Curious, Impartial, Original thinker",
     "Indecisive, Detached",
     "Which question would you ask yourself if politeness allowed?"},
    // 12 October
    {"The Day of Caravel Sails",
     "Adventurous, Diplomatic, Far-seeing",
     "Unrealistic, Indecisive, Forgets home",
     "The horizon is an invitation"},
    // 13 October
    {"The Day of the Peaceful Crown",
     "Peaceable, Dignified, Merciful",
     "Indecisive, Withdrawn, Overtrusting",
     "Strength that needs no sword is the rarest crown of all"},
    // 14 October
    {"The Day of Brief Messages",
     "Articulate, Lively, Persuasive",
     "Scattered, Superficial, Flippant",
     "Say less. Mean every word of it"},
    // 15 October
    {"The Day of the Interior Castle",
     "Mystical, Practical, Spirited",
     "Headstrong, Overextended, Sharp-tongued",
     "Within you is a house of many rooms; visit one you have never entered"},
    // 16 October
    {"The Day of Saint Gall's Bear",
     "Courageous, Persuasive, Trusting",
     "Easily swayed, Rootless, Wanders off",
     "Even a wild heart will share its bread with you if you ask it kindly"},
    // 17 October
    {"The Day of October Frost",
     "Clear-minded, Resilient, Elegant",
     "Chilly, Unsparing, Distant",
     "Frost sharpens every colour, as truth does"},
    // 18 October
    {"The Day of Saint Luke's Summer",
     "Artistic, Gentle healer, Sunny-natured",
     "Dreamy, Indulgent, Procrastinating",
     "Enjoy the late warmth without asking how long it will last"},
    // 19 October
    {"The Day of the Turning Scale",
     "Perceptive, Poised, Passionate",
     "Dramatic, Critical, Torn two ways",
     "Between your charm and your intensity lies your truest voice"},
    // 20 October
    {"The Day of Velvet Masks",
     "Charismatic, Discreet, Artful",
     "Theatrical, Guarded, Calculating",
     "Take off the mask among friends; it is your face they love"},
    // 21 October
    {"The Day of the Eleven Thousand Maidens",
     "Steadfast friend, Intrepid, Companionable",
     "Foolhardy, Sentimental, Dependent",
     "No one walks the long road alone; seek out your fellow travellers"},
    // 22 October
    {"The Day of Sealed Letters",
     "Discerning, Diplomatic, Fine letter-writer",
     "Judgemental, Brooding, Hoards secrets",
     "Some words are best written, kept for one night, and then sent or burned"},
    // 23 October
    {"The Day of the Scorpion's Well",
     "Passionate, Penetrating, Fiercely loyal",
     "Jealous, Vindictive, Obsessive",
     "Dive deep, but come up for air"},
    // 24 October
    {"The Day of Smouldering Embers",
     "Determined, Magnetic, Resourceful",
     "Controlling, Resentful, Slow to cool",
     "A slow fire warms longest"},
    // 25 October
    {"The Day of the Shoemaker Saints",
     "Skilful, Steadfast, Brave",
     "Combative, Unyielding, Vengeful",
     "Well-made work is a quiet kind of victory"},
    // 26 October
    {"The Day of Fallen Chestnuts",
     "Tenacious, Protective, Ingenious",
     "Prickly, Suspicious, Withholding",
     "Beneath the prickly husk waits something well worth the effort"},
    // 27 October
    {"The Day of Tawny Owls",
     "Insightful, Watchful, Self-reliant",
     "Night-wakeful, Reclusive, Hard to reach",
     "Wisdom often arrives after midnight; keep a notebook by the bed"},
    // 28 October
    {"The Day of Lost Causes",
     "Devoted, Hopeful, Persistent",
     "Fatalistic, Overcommitted, Refuses to quit",
     "No cause is lost while one faithful heart still keeps it"},
    // 29 October
    {"The Day of the Phoenix Ash",
     "Transformative, Courageous, Magnetic",
     "Extreme, Destructive, Unforgiving",
     "What burns away was never the part of you that matters"},
    // 30 October
    {"The Day of Carved Turnips",
     "Playful, Creative, Bold",
     "Mischievous, Provocative, Moody",
     "Carve a face that makes you laugh and set it glowing in the window!"},
    // 31 October
    {"The Day of All Hallows' Eve",
     "Psychic, Fearless, Imaginative",
     "Morbid, Superstitious, Easily spooked",
     "Honour those who walked before you, then turn back to the living with a full heart"},
};

}  // namespace velmora
