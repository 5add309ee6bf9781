// Birth-day texts for October.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts10[31] = {
    // 1 October
    {"The Day of the Little Way",
     "Humble, Cheerful, Persevering",
     "Self-effacing, Overscrupulous, Fragile",
     "Do small things with great love and they will not stay small"},
    // 2 October
    {"The Day of the Guardian Angels",
     "Protective, Intuitive, Gentle",
     "Overanxious, Clinging, Credulous",
     "Someone is watching over you; be that someone for another"},
    // 3 October
    {"The Day of the Bold Reformer",
     "Progressive, Sociable, Fair-minded",
     "Contrary, Detached, Unsettled",
     "Change the world gently, one honest conversation at a time"},
    // 4 October
    {"The Day of Brother Wolf",
     "Compassionate, Simple-hearted, Joyful",
     "Impractical, Unworldly, Headstrong",
     "Speak kindly to every creature; all of them understand a gentle tone"},
    // 5 October
    {"The Day of the Falling Leaf",
     "Graceful, Reflective, Accepting",
     "Wistful, Passive, Fickle",
     "Letting go may be the most beautiful thing a tree ever does"},
    // 6 October
    {"The Day of the Mountain Hermitage",
     "Contemplative, Steady, Principled",
     "Unsociable, Austere, Withholding",
     "In silence the heart hears what the noisy day keeps from it"},
    // 7 October
    {"The Day of the Rosary Beads",
     "Prayerful, Patient, Soothing presence",
     "Repetitive, Rule-bound, Passive",
     "Repeat a kind thought often enough and it becomes who you are"},
    // 8 October
    {"The Day of the Weathervane",
     "Inventive, Open-minded, Quick-witted",
     "Changeable, Unreliable, Contrary",
     "Turn with the wind if you must, but stay fastened to the roof"},
    // 9 October
    {"The Day of the Unbowed Head",
     "Dauntless, Witty, Composed",
     "Obstinate, Provocative, Gallows humour",
     "Hold your head high even when the world would rather see it lowered"},
    // 10 October
    {"The Day of the Lamplit Salon",
     "Sociable, Cultured, Sparkling wit",
     "Frivolous, Gossipy, Vain",
     "Good company is the finest of the arts; practise it every day"},
    // 11 October
    {"The Day of the Open Question",
     "Curious, Impartial, Original thinker",
     "Indecisive, Detached",
     "Which question have you been too polite to ask yourself?"},
    // 12 October
    {"The Day of the Caravel Sail",
     "Adventurous, Far-seeing, Daring",
     "Unrealistic, Footloose, Forgets home",
     "The horizon is not a limit but an invitation"},
    // 13 October
    {"The Day of the Peaceful Crown",
     "Peaceable, Dignified, Merciful",
     "Indecisive, Withdrawn, Overtrusting",
     "Strength that needs no sword is the rarest crown of all"},
    // 14 October
    {"The Day of the Quick Messenger",
     "Articulate, Lively, Persuasive",
     "Scattered, Superficial, Flippant",
     "Say less. Mean every word of it"},
    // 15 October
    {"The Day of the Interior Castle",
     "Mystical, Practical, Spirited",
     "Headstrong, Overextended, Fiery temper",
     "Within you is a house of many rooms; visit one you have never entered"},
    // 16 October
    {"The Day of the Monk and Bear",
     "Courageous, Persuasive, Trusting",
     "Impulsive, Rootless, Wanders off",
     "Even a wild heart will share its bread with you if you ask it kindly"},
    // 17 October
    {"The Day of the October Frost",
     "Clear-minded, Resilient, Elegant",
     "Chilly, Unsparing, Distant",
     "The first frost makes every colour sharper; so can a hard truth"},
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
    {"The Day of the Velvet Mask",
     "Charismatic, Discreet, Artful",
     "Theatrical, Guarded, Calculating",
     "Take off the mask among friends; it is your face they love"},
    // 21 October
    {"The Day of the Eleven Thousand Maidens",
     "Steadfast friend, Intrepid, Companionable",
     "Foolhardy, Sentimental, Dependent",
     "No one walks the long road alone; seek out your fellow travellers"},
    // 22 October
    {"The Day of the Sealed Letter",
     "Discerning, Diplomatic, Fine letter-writer",
     "Judgemental, Brooding, Hoards secrets",
     "Some words are best written, kept for one night, and then sent or burned"},
    // 23 October
    {"The Day of the Scorpion's Well",
     "Passionate, Penetrating, Fiercely loyal",
     "Jealous, Vindictive, Obsessive",
     "Draw from your depths, but remember to come up for air"},
    // 24 October
    {"The Day of the Smouldering Ember",
     "Determined, Magnetic, Resourceful",
     "Controlling, Resentful, Slow to cool",
     "A slow fire warms a house far longer than a blazing one"},
    // 25 October
    {"The Day of the Shoemaker Saints",
     "Skilful, Steadfast, Brave",
     "Boastful, Combative, Unyielding",
     "Honest work done well is a victory that needs no battlefield"},
    // 26 October
    {"The Day of the Fallen Chestnut",
     "Tenacious, Protective, Ingenious",
     "Prickly, Suspicious, Withholding",
     "Beneath the prickly husk waits something well worth the effort"},
    // 27 October
    {"The Day of the Tawny Owl",
     "Insightful, Watchful, Self-reliant",
     "Night-wakeful, Reclusive, Hard to reach",
     "Wisdom often arrives after midnight; keep a notebook by the bed"},
    // 28 October
    {"The Day of the Lost Causes",
     "Devoted, Hopeful, Persistent",
     "Fatalistic, Overcommitted, Refuses to quit",
     "No cause is lost while one faithful heart still keeps it"},
    // 29 October
    {"The Day of the Phoenix Ash",
     "Transformative, Courageous, Magnetic",
     "Extreme, Destructive, Unforgiving",
     "What burns away was never the part of you that matters"},
    // 30 October
    {"The Day of the Carved Turnip",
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
