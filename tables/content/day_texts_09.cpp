// Birth-day texts for September.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts09[30] = {
    // 1 September
    {"The Day of the Autumn Threshold",
     "Orderly, Fresh-minded, Dependable",
     "Fretful, Overcautious, Fussy",
     "A new season asks only that you walk into it with open hands"},
    // 2 September
    {"The Day of the Sharpened Pencil",
     "Studious, Precise, Quietly ambitious",
     "Perfectionist, Self-doubting",
     "Write at the top of every blank page: 'I am still learning'"},
    // 3 September
    {"The Day of the Plainchant",
     "Harmonious, Patient teacher",
     "Rigid, Overserious, Withdrawn",
     "Let your daily work become a song sung under the breath"},
    // 4 September
    {"The Day of the Gleaner",
     "Thrifty, Resourceful, Grateful",
     "Hoarding, Anxious, Overscrupulous",
     "What others leave behind in the field may become your richest bread"},
    // 5 September
    {"The Day of the Careful Healer",
     "Attentive, Compassionate, Skilful",
     "Worrier, Self-neglecting, Critical",
     "Tend your own wounds with the gentleness you offer every stranger"},
    // 6 September
    {"The Day of the Ripening Orchard",
     "Patient, Nurturing, Sensible",
     "Slow to forgive, Stubborn",
     "No fruit grows sweeter for being shaken early from the branch"},
    // 7 September
    {"The Day of the Honest Ledger",
     "Scrupulous, Trustworthy, Clear-headed",
     "Judgemental, Tight-fisted, Inflexible",
     "Count your blessings as carefully as you count your coins"},
    // 8 September
    {"The Day of the Cradle Song",
     "Tender, Soft-spoken, Serene",
     "Naive, Overprotective, Shy",
     "Gentleness is not weakness; it is strength that has learned to wait"},
    // 9 September
    {"The Day of the Hidden Craftsman",
     "Ingenious, Modest, Hard-working",
     "Self-effacing, Overworked",
     "Good work speaks softly and is heard for a very long time"},
    // 10 September
    {"The Day of the Harvest Moon Supper",
     "Generous host, Steady, Warm-hearted",
     "Moody, Overfeeds the guests",
     "Gather what the year has given you and share it by moonlight"},
    // 11 September
    {"The Day of the Quiet Vigil",
     "Resilient, Responsible, Watchful",
     "Guarded, Pessimistic, Tense",
     "Keep a light burning for those who have not yet come home"},
    // 12 September
    {"The Day of the Golden Stubble",
     "Grounded, Sensuous, Unhurried",
     "Set in their ways, Indulgent, Jealous",
     "Rest in the field after the reaping; you have earned the quiet"},
    // 13 September
    {"The Day of the Golden Mouth",
     "Eloquent, Persuasive, Principled",
     "Sharp-tongued, Preachy, Long-winded",
     "Speak so that your words become a bridge and never a wall"},
    // 14 September
    {"The Day of the Wayside Cross",
     "Faithful, Enduring, Purposeful",
     "Martyr-like, Uncompromising, Solemn",
     "Every burden carried with love grows lighter along the road"},
    // 15 September
    {"The Day of the Seven Sorrows",
     "Empathetic, Consoling, Deep-feeling",
     "Melancholy, Brooding, Thin-skinned",
     "A sorrow shared is a lamp passed carefully from one hand to another"},
    // 16 September
    {"The Day of the Apple Press",
     "Practical, Convivial, Industrious",
     "Overindulgent, Obstinate, Materialistic",
     "Press the day gently and it will give you all of its sweetness"},
    // 17 September
    {"The Day of the Herb Garden Abbess",
     "Visionary, Learned, Inventive",
     "Imperious, Overburdened, Sleepless",
     "The green force that swells every leaf is alive in you as well"},
    // 18 September
    {"The Day of the Ordered Library",
     "Analytical, Reliable, Well-read",
     "Pedantic, Aloof, Fault-finding",
     "Knowledge arranged with love becomes wisdom ready to hand"},
    // 19 September
    {"The Day of the Nearing Balance",
     "Graceful, Discerning, Sociable",
     "Indecisive, Vain, People-pleasing",
     "Between duty and delight, is there not a path wide enough for both?"},
    // 20 September
    {"The Day of the Fine Tailor",
     "Elegant, Meticulous, Tasteful",
     "Fastidious, Snobbish, Never satisfied",
     "Measure twice, cut once, and then let the garment be worn"},
    // 21 September
    {"The Day of the Converted Collector",
     "Honest, Clear-sighted, Adaptable",
     "Calculating, Cynical, Status-conscious",
     "It is never too late to rise from the old counting table and follow your calling"},
    // 22 September
    {"The Day of the Corn Dolly",
     "Thoughtful, Handy, Good-natured",
     "Hesitant, Sentimental, Self-critical",
     "Keep a little of this year's harvest to bless the sowing of the next"},
    // 23 September
    {"The Day of the Autumn Equinox",
     "Diplomatic, Charming, Even-tempered",
     "Indecisive, Conflict-shy, Dependent",
     "Balance is not stillness but a thousand small corrections made with grace"},
    // 24 September
    {"The Day of the Silver Scales",
     "Just, Artistic, Courteous",
     "Superficial, Evasive, Languid",
     "Weigh your words, but not so long that they are never spoken"},
    // 25 September
    {"The Day of the Velvet Glove",
     "Tactful, Persuasive, Refined",
     "Manipulative, Pleasure-seeking",
     "Kindness held firmly can move what force would only break"},
    // 26 September
    {"The Day of the Twin Physicians",
     "Caring, Cooperative, Unselfish",
     "Overgiving, Easily led, Ignores own needs",
     "Healing begins the moment someone feels truly seen"},
    // 27 September
    {"The Day of the Open Almshouse",
     "Charitable, Well-organised, Warm",
     "Self-righteous, Overstretched",
     "What you give away with a glad heart comes back as a quiet joy"},
    // 28 September
    {"The Day of the Good King's Footsteps",
     "Noble, Open-handed, Chivalrous",
     "Lofty, Idealistic, Overreaching",
     "Walk ahead into the snow so that others may tread safely in your footprints"},
    // 29 September
    {"The Day of the Michaelmas Goose",
     "Valiant, Protective, Decisive",
     "Combative, Impetuous, Sees dragons everywhere",
     "Eat well, settle your accounts and face the dark half of the year unafraid"},
    // 30 September
    {"The Day of the Patient Translator",
     "Scholarly, Articulate, Painstaking",
     "Irascible, Reclusive, Exacting",
     "Every language is a window; which one will you open next?"},
};

}  // namespace velmora
