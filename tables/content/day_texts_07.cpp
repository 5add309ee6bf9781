// Birth-day texts for July.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts07[31] = {
    // 1 July
    {"The Day of Harbour Walls",
     "Sheltering, Reliable, Strong-willed",
     "Obstinate, Rigid, Sullen",
     "Be a harbour, not a prison: let the boats go out as freely as they come home"},
    // 2 July
    {"The Day of Deep Cellars",
     "Private, Intense, Loyal",
     "Jealous, Brooding, Suspicious",
     "Not every treasure needs daylight"},
    // 3 July
    {"The Day of the Honest Doubter",
     "Truthful, Searching, Devoted",
     "Sceptical, Gloomy, Demanding",
     "What would you believe if you let yourself touch the wound?"},
    // 4 July
    {"The Day of Dog Days",
     "Loyal, Protective, Enduring",
     "Irritable, Sluggish, Moody",
     "In heavy heat, do less and do it kindly"},
    // 5 July
    {"The Day of Family Albums",
     "Sentimental, Faithful, Storytelling",
     "Backward-looking, Possessive, Hypersensitive",
     "Treasure the old photographs, but leave room in the album for new faces"},
    // 6 July
    {"The Day of Pearl Divers",
     "Daring, Perceptive, Persevering",
     "Secretive, Obsessive, Isolated",
     "A pearl begins as an irritation; so does much of what is precious in you"},
    // 7 July
    {"The Day of Lime Blossom",
     "Soothing, Kindly, Patient listener",
     "Sleepy, Passive, Indecisive",
     "Sit under a flowering tree and let its humming do your worrying for you"},
    // 8 July
    {"The Day of the Lighthouse Keeper",
     "Vigilant, Dependable, Protective",
     "Lonely, Moody, Overdutiful",
     "Keep your lamp trimmed; you may never know how many ships it turned from the rocks"},
    // 9 July
    {"The Day of Kitchen Tables",
     "Nurturing, Welcoming, Shrewd",
     "Meddling, Smothering, Prideful",
     "Most of the world's real decisions are made around a table with the kettle on"},
    // 10 July
    {"The Day of Full Honeycombs",
     "Industrious, Sweet-natured, Thrifty",
     "Hoarding, Thin-skinned, Clannish",
     "Store up sweetness for the winter as the bees do, but do not forget to share a spoonful of it today"},
    // 11 July
    {"The Day of the Benedictine Rule",
     "Orderly, Hospitable, Steady-handed",
     "Regimented, Inflexible, Insular",
     "Pray, work, rest: the simplest rhythm can hold the whole of a good life"},
    // 12 July
    {"The Day of Tidal Dreams",
     "Imaginative, Compassionate, Poetic",
     "Escapist, Vague, Self-pitying",
     "Let your dreams come in with the tide, and let the tide take back what does not serve you"},
    // 13 July
    {"The Day of Water Lilies",
     "Serene, Graceful, Receptive",
     "Detached, Indolent, Fragile",
     "Rooted in mud, the lily opens clean"},
    // 14 July
    {"The Day of Opened Gates",
     "Principled, Patriotic, Freedom-loving",
     "Moody, Volatile, Grudge-bearing",
     "Freedom begins at home, with the gate you open in your own heart"},
    // 15 July
    {"The Day of Saint Swithin's Rain",
     "Humble, Long-sighted, Weatherwise",
     "Gloomy, Fatalistic, Resigned",
     "If it rains forty days, plant for the rain"},
    // 16 July
    {"The Day of the Brown Scapular",
     "Constant, Mystical, Prayerful",
     "Scrupulous, Clinging, Retiring",
     "Wear your faith close to the skin, where it warms you without needing to be seen"},
    // 17 July
    {"The Day of Gathered Shells",
     "Painstaking, Observant, Tender-hearted",
     "Acquisitive, Dreamy, Sentimental",
     "Carry home only what fits in your pocket, and leave the beach as lovely as you found it"},
    // 18 July
    {"The Day of Summer Storms",
     "Emotionally honest, Fresh, Forgiving",
     "Stormy, Unpredictable, Tearful",
     "After the thunder the air is clearer. So it is after an honest word"},
    // 19 July
    {"The Day of the Crab and Lion",
     "Warm, Protective, Demonstrative",
     "Volatile, Vain, Self-absorbed",
     "Let the soft heart and the bold take turns"},
    // 20 July
    {"The Day of the Fiery Chariot",
     "Fearless, Zealous, Prophetic",
     "Intolerant, Despondent, Overwrought",
     "After the wind, the earthquake and the fire have passed, listen for the quiet voice. It has been speaking all along"},
    // 21 July
    {"The Day of the Rising Mane",
     "Generous, Heartfelt, Confident",
     "Needy, Domineering, Thin-skinned",
     "Be warm first, bright second"},
    // 22 July
    {"The Day of the Alabaster Jar",
     "Ardent, Grateful, Loyal to the end",
     "Extravagant, Intense, Haunted by the past",
     "Pour out your gratitude without measuring; love is not a thing to ration"},
    // 23 July
    {"The Day of the Golden Mane",
     "Magnanimous, Bold, Charismatic",
     "Arrogant, Bossy, Attention-seeking",
     "Rule your own heart first; every other kingdom follows from that"},
    // 24 July
    {"The Day of Sunflower Fields",
     "Sunny, Open-faced, Optimistic",
     "Self-centred, Naive, Showy",
     "Turn towards what warms you, and others will turn towards you"},
    // 25 July
    {"The Day of the Scallop Shell",
     "Intrepid, Pilgrim-souled, Big-hearted",
     "Restless, Footloose, Impatient",
     "Walk your own road to the west; the shell you carry will remind you why"},
    // 26 July
    {"The Day of Grandparents",
     "Wise, Bountiful, Family-minded",
     "Doting, Overbearing, Old-fashioned",
     "Honour those who came before you by telling their stories to those who come after"},
    // 27 July
    {"The Day of Open-Air Theatre",
     "Theatrical, Charming, Warm-spirited",
     "Melodramatic, Show-off, Touchy",
     "Play your part with all your heart, then step down and applaud the others"},
    // 28 July
    {"The Day of Tournament Banners",
     "Chivalrous, Competitive, Courageous",
     "Combative, Boastful, Reckless",
     "Win with grace; lose with more"},
    // 29 July
    {"The Day of the Tamed Dragon",
     "Capable, Warm-hearted, Generous",
     "Proud, Resentful, Overbusy",
     "Even a dragon may be tamed with a kind word and a steady hand"},
    // 30 July
    {"The Day of the Sun King's Court",
     "Regal, Lavish host, Magnetic",
     "Autocratic, Extravagant, Vain",
     "Gather a court by warmth, not command"},
    // 31 July
    {"The Day of the Soldier Pilgrim",
     "Disciplined, Magnetic leader, Resolute",
     "Severe, Driven, Domineering",
     "Notice where your heart finds consolation, and walk that way"},
};

}  // namespace velmora
