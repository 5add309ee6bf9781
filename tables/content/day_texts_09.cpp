// Birth-day texts for September.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts09[30] = {
    // 1 September
    {"The Day of New Seasons",
     "Orderly, Fresh-minded, Dependable",
     "Fretful, Overcautious, Fussy",
     "Begin the season as you mean to go on"},
    // 2 September
    {"The Day of Sharpened Pencils",
     "Studious, Precise, Quietly ambitious",
     "Perfectionist, Self-doubting",
     "Write at the top of every blank page: 'I am still learning'"},
    // 3 September
    {"The Day of Plainchant",
     "Harmonious, Patient teacher",
     "Rigid, Overserious, Withdrawn",
     "Sing your work under your breath"},
    // 4 September
    {"The Day of Gleaning",
     "Thrifty, Resourceful, Grateful",
     "Hoarding, Anxious, Overscrupulous",
     "What others leave behind in the field may become your richest bread, if you are willing to stoop for it"},
    // 5 September
    {"The Day of the Careful Healer",
     "Attentive, Compassionate, Skilful",
     "Worrier, Self-neglecting, Critical",
     "Tend your own wounds with the gentleness you offer every stranger"},
    // 6 September
    {"The Day of Ripening Orchards",
     "Patient, Nurturing, Sensible",
     "Slow to forgive, Stubborn",
     "Fruit shaken down early is never sweeter"},
    // 7 September
    {"The Day of Honest Ledgers",
     "Scrupulous, Trustworthy, Clear-headed",
     "Judgemental, Tight-fisted, Inflexible",
     "Count blessings as carefully as coins"},
    // 8 September
    {"The Day of Cradle Songs",
     "Tender, Soft-spoken, Serene",
     "Naive, Overprotective, Shy",
     "Gentleness is not weakness; it is strength that has learned to wait"},
    // 9 September
    {"The Day of Hidden Craft",
     "Ingenious, Modest, Hard-working",
     "Self-effacing, Overworked",
     "Good work speaks softly and long"},
    // 10 September
    {"The Day of Harvest Moonlight",
     "Generous host, Steady, Warm-hearted",
     "Fussy, Overfeeds the guests",
     "Gather what the year has given you and share it by moonlight"},
    // 11 September
    {"The Day of Quiet Vigils",
     "Resilient, Responsible, Watchful",
     "Guarded, Pessimistic, Tense",
     "Keep a light burning for those who have not yet come home"},
    // 12 September
    {"The Day of Stubble Fields",
     "Grounded, Diligent, Modest",
     "Set in their ways, Restless when idle, Critical",
     "After the reaping, rest without guilt"},
    // 13 September
    {"The Day of the Golden Mouth",
     "Eloquent, Persuasive, Principled",
     "Sharp-tongued, Preachy, Long-winded",
     "Let your words be bridges, never walls"},
    // 14 September
    {"The Day of Wayside Crosses",
     "Faithful, Enduring, Purposeful",
     "Martyr-like, Uncompromising, Solemn",
     "Every burden carried with love grows lighter along the road"},
    // 15 September
    {"The Day of the Seven Sorrows",
     "Empathetic, Consoling, Deep-feeling",
     "Melancholy, Worrying, Thin-skinned",
     "A sorrow shared is a lamp passed carefully from one hand to another"},
    // 16 September
    {"The Day of Pressed Apples",
     "Practical, Convivial, Industrious",
     "Fussy, Obstinate, Materialistic",
     "Press the day gently and it will give you all of its sweetness"},
    // 17 September
    {"The Day of the Herb Garden Abbess",
     "Visionary, Learned, Inventive",
     "Imperious, Overburdened, Sleepless",
     "The green force that swells every leaf is alive in you as well"},
    // 18 September
    {"The Day of Ordered Shelves",
     "Analytical, Reliable, Well-read",
     "Pedantic, Aloof, Fault-finding",
     "Knowledge kept with love becomes wisdom"},
    // 19 September
    {"The Day of Nearing Balance",
     "Graceful, Discerning, Sociable",
     "Indecisive, Vain, People-pleasing",
     "Between duty and delight, is there not a path wide enough for both?"},
    // 20 September
    {"The Day of Fine Tailoring",
     "Elegant, Meticulous, Tasteful",
     "Fastidious, Snobbish, Never satisfied",
     "Measure twice, cut once, then let it be"},
    // 21 September
    {"The Day of the Converted Collector",
     "Honest, Clear-sighted, Adaptable",
     "Calculating, Cynical, Status-conscious",
     "Leave the counting table the moment your true calling walks past"},
    // 22 September
    {"The Day of Corn Dollies",
     "Thoughtful, Handy, Good-natured",
     "Hesitant, Sentimental, Self-critical",
     "Keep a little of this year's harvest to bless the sowing of the next"},
    // 23 September
    {"The Day of the Autumn Equinox",
     "Diplomatic, Charming, Even-tempered",
     "Indecisive, Conflict-shy, Dependent",
     "Balance is not stillness but a thousand small corrections made with grace"},
    // 24 September
    {"The Day of Silver Scales",
     "Just, Artistic, Courteous",
     "Superficial, Evasive, Languid",
     "Weigh your words, but not so long that they are never spoken"},
    // 25 September
    {"The Day of Velvet Gloves",
     "Tactful, Persuasive, Refined",
     "Manipulative, Pleasure-seeking",
     "Kindness held firmly can move what force would only break"},
    // 26 September
    {"The Day of the Twin Physicians",
     "Caring, Cooperative, Unselfish",
     "Overgiving, Easily led, Ignores own needs",
     "Healing begins the moment someone feels truly seen"},
    // 27 September
    {"The Day of Almshouses",
     "Charitable, Well-organised, Warm",
     "Self-righteous, Overstretched",
     "What you give away with a glad heart comes back as a quiet joy"},
    // 28 September
    {"The Day of the Good King's Footsteps",
     "Noble, Open-handed, Chivalrous",
     "Lofty, Idealistic, Overreaching",
     "Walk ahead into the snow so that others may tread safely in your footprints"},
    // 29 September
    {"The Day of Michaelmas",
     "Valiant, Even-handed, Protective",
     "Indecisive, Haughty, Sees dragons everywhere",
     "Eat well, settle your accounts and face the dark half of the year unafraid"},
    // 30 September
    {"The Day of the Patient Translator",
     "Scholarly, Articulate, Refined",
     "Irascible, Exacting, Indecisive",
     "Every language is a window; which one will you open next?"},
};

}  // namespace velmora
