// Birth-day texts for July.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts07[31] = {
    // 1 July
    {"The Day of the Harbour Wall",
     "Sheltering, Reliable, Strong-willed",
     "Obstinate, Rigid, Sullen",
     "Be a harbour, not a prison: let the boats go out as freely as they come home"},
    // 2 July
    {"The Day of the Deep Cellar",
     "Private, Intense, Loyal",
     "Jealous, Brooding, Suspicious",
     "Not every treasure must be carried into daylight to be real"},
    // 3 July
    {"The Day of the Honest Doubter",
     "Truthful, Searching, Devoted",
     "Sceptical, Gloomy, Demanding",
     "What would you believe if you let yourself touch the wound?"},
    // 4 July
    {"The Day of the Dog Star Rising",
     "Loyal, Lion-hearted, Enduring",
     "Irritable, Sluggish, Short-fused",
     "When the days are heavy with heat, do less, and do it kindly"},
    // 5 July
    {"The Day of the Family Album",
     "Sentimental, Faithful, Storytelling",
     "Backward-looking, Possessive, Hypersensitive",
     "Treasure the old photographs, but leave room in the album for new faces"},
    // 6 July
    {"The Day of the Pearl Diver",
     "Daring, Perceptive, Persevering",
     "Secretive, Obsessive, Isolated",
     "A pearl begins as an irritation; so does much of what is precious in you"},
    // 7 July
    {"The Day of the Lime Blossom",
     "Soothing, Kindly, Patient listener",
     "Sleepy, Passive, Indecisive",
     "Sit under a flowering tree and let its humming do your worrying for you"},
    // 8 July
    {"The Day of the Lighthouse Keeper",
     "Vigilant, Dependable, Self-sufficient",
     "Lonely, Stern, Overdutiful",
     "Keep your lamp trimmed; you may never know how many ships it turned from the rocks"},
    // 9 July
    {"The Day of the Kitchen Table",
     "Nurturing, Welcoming, Shrewd",
     "Meddling, Smothering, Prideful",
     "Most of the world's real decisions are made around a table with the kettle on"},
    // 10 July
    {"The Day of the Full Honeycomb",
     "Industrious, Sweet-natured, Thrifty",
     "Hoarding, Thin-skinned, Clannish",
     "Store up sweetness for the winter, but share a spoonful of it today"},
    // 11 July
    {"The Day of the Benedictine Rule",
     "Orderly, Balanced, Steady-handed",
     "Regimented, Inflexible, Severe",
     "Pray, work, rest: the simplest rhythm can hold the whole of a good life"},
    // 12 July
    {"The Day of the Tidal Dream",
     "Imaginative, Compassionate, Poetic",
     "Escapist, Vague, Self-pitying",
     "Let your dreams come in with the tide, and let the tide take back what does not serve you"},
    // 13 July
    {"The Day of the Water Lily",
     "Serene, Graceful, Receptive",
     "Detached, Indolent, Fragile",
     "Rooted in mud, the lily still opens clean, and so may you"},
    // 14 July
    {"The Day of the Opened Gates",
     "Principled, Spirited, Freedom-loving",
     "Rebellious, Volatile, Grudge-bearing",
     "Freedom begins at home, with the gate you open in your own heart"},
    // 15 July
    {"The Day of Saint Swithin's Rain",
     "Humble, Long-sighted, Weatherwise",
     "Gloomy, Fatalistic, Resigned",
     "If it rains for forty days, plant something that loves the rain"},
    // 16 July
    {"The Day of the Brown Scapular",
     "Constant, Mystical, Prayerful",
     "Scrupulous, Clinging, Retiring",
     "Wear your faith close to the skin, where it warms you without needing to be seen"},
    // 17 July
    {"The Day of the Shell Collector",
     "Painstaking, Observant, Tender-hearted",
     "Acquisitive, Dreamy, Sentimental",
     "Carry home only what fits in your pocket, and leave the beach as lovely as you found it"},
    // 18 July
    {"The Day of the Summer Storm",
     "Emotionally honest, Fresh, Forgiving",
     "Stormy, Unpredictable, Tearful",
     "After the thunder the air is clearer. So it is after an honest word"},
    // 19 July
    {"The Day of the Crab and Lion",
     "Warm, Protective, Demonstrative",
     "Volatile, Vain, Self-absorbed",
     "Let the soft heart and the bold heart take turns leading"},
    // 20 July
    {"The Day of the Fiery Chariot",
     "Fearless, Zealous, Prophetic",
     "Intolerant, Despondent, Overwrought",
     "After the wind and the fire have passed, listen for the quiet voice"},
    // 21 July
    {"The Day of the Rising Mane",
     "Generous, Heartfelt, Confident",
     "Needy, Domineering, Thin-skinned",
     "Let your light be warm before you ask it to be bright"},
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
    {"The Day of the Sunflower Field",
     "Sunny, Open-faced, Optimistic",
     "Self-centred, Naive, Showy",
     "Turn toward whatever warms you, and others will turn toward you"},
    // 25 July
    {"The Day of the Scallop Shell",
     "Intrepid, Pilgrim-souled, Big-hearted",
     "Restless, Footloose, Impatient",
     "Walk your own road to the west; the shell you carry will remind you why"},
    // 26 July
    {"The Day of the Grandparents' Blessing",
     "Wise, Bountiful, Family-minded",
     "Doting, Overbearing, Old-fashioned",
     "Honour those who came before you by telling their stories to those who come after"},
    // 27 July
    {"The Day of the Open-Air Theatre",
     "Theatrical, Charming, Warm-spirited",
     "Melodramatic, Show-off, Touchy",
     "Play your part with all your heart, then step down and applaud the others"},
    // 28 July
    {"The Day of the Tournament Banner",
     "Chivalrous, Competitive, Courageous",
     "Combative, Boastful, Reckless",
     "Win with grace and lose with even more, for both are watched"},
    // 29 July
    {"The Day of the Tamed Dragon",
     "Capable, Warm-hearted, Practical",
     "Fussing, Resentful, Overbusy",
     "Even a dragon may be tamed with a kind word and a steady hand"},
    // 30 July
    {"The Day of the Sun King's Court",
     "Regal, Lavish host, Magnetic",
     "Autocratic, Extravagant, Vain",
     "A true court is gathered by warmth, never by command"},
    // 31 July
    {"The Day of the Soldier Pilgrim",
     "Disciplined, Discerning, Resolute",
     "Severe, Driven, Self-critical",
     "Notice where your heart finds consolation, and walk that way"},
};

}  // namespace velmora
