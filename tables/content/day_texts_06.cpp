// Birth-day texts for June.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts06[30] = {
    // 1 June
    {"The Day of the Philosopher's Cloak",
     "Inquiring, Candid, Reasonable",
     "Argumentative, Detached, Unsettled",
     "Keep asking until the question changes you"},
    // 2 June
    {"The Day of Saint Elmo's Fire",
     "Reassuring, Unflappable, Luminous",
     "Erratic, Showy, Elusive",
     "When the storm is at its worst, be the small glow in the rigging that says it will pass"},
    // 3 June
    {"The Day of the Blackbird's Nest",
     "Gentle, Observant, Curious",
     "Restless, Nervy, Unworldly",
     "Hold still a little longer; something small may be trusting your open hand"},
    // 4 June
    {"The Day of Rambling Roses",
     "Charming, Versatile, Romantic",
     "Flirtatious, Unreliable, Scatterbrained",
     "Climb towards the light, but keep your roots where the soil is good"},
    // 5 June
    {"The Day of the Fallen Thunder Oak",
     "Bold, Persuasive, Tireless traveller",
     "Tactless, Overzealous, Domineering",
     "Clear away what is hollow and you make room for something living to grow"},
    // 6 June
    {"The Day of the Thunderstruck Rider",
     "Adaptable, Wholehearted, Dedicated",
     "Extreme, Dramatic, Mercurial",
     "A fall from the saddle can start a journey"},
    // 7 June
    {"The Day of Elderflower Cordial",
     "Convivial, Inventive, Thrifty",
     "Fussy, Hurried, Overcommitted",
     "Gather the blossoms while they are open; sweetness cannot be put off until later"},
    // 8 June
    {"The Day of Sheltering Wings",
     "Protective, Magnanimous, Far-seeing",
     "Overprotective, Lofty, Proud",
     "Spread your wings over someone caught in the rain; you will not be any wetter for it"},
    // 9 June
    {"The Day of the Island Scribe",
     "Learned, Passionate, Devoted friend",
     "Quarrelsome, Restless, Remorseful",
     "An exile who builds a school has turned loss into a lamp for others"},
    // 10 June
    {"The Day of Jugglers' Fairs",
     "Dexterous, Entertaining, Quick-thinking",
     "Overextended, Distractible, Glib",
     "Keep only as many balls in the air as you can still catch with a smile"},
    // 11 June
    {"The Day of Barnaby Bright",
     "Encouraging, Sunny, Uplifting friend",
     "Naive, Overtrusting, Impressionable",
     "Be the first to tell someone 'You can do this'"},
    // 12 June
    {"The Day of the Inventor's Workbench",
     "Ingenious, Original, Hands-on",
     "Eccentric, Absent-minded, Impractical",
     "Every invention begins by looking foolish"},
    // 13 June
    {"The Day of Found Treasures",
     "Perceptive, Unruffled, Warm-voiced",
     "Forgetful, Anxious, Overgiving",
     "Lost things wait for slower eyes"},
    // 14 June
    {"The Day of Haymaking",
     "Hard-working, Cheerful, Well-timed",
     "Hasty, Short-tempered, Worn out",
     "Make hay while the sun shines, and rest in the shade while it dries"},
    // 15 June
    {"The Day of Saint Vitus' Dance",
     "Spirited, Nimble, Expressive",
     "Jittery, Overstimulated, Fidgety",
     "Let the music move you, but choose for yourself the floor on which you dance"},
    // 16 June
    {"The Day of Glow-worms",
     "Quietly brilliant, Modest, Hopeful",
     "Insecure, Hidden, Hesitant",
     "You need not blaze like the sun; a small steady light is enough to show the path"},
    // 17 June
    {"The Day of Telegraph Wires",
     "Connected, Well-informed, Quick",
     "Jumpy, Nosy, Detached",
     "Does this message need an answer tonight, or only a good night's sleep?"},
    // 18 June
    {"The Day of Ripe Strawberries",
     "Appreciative, Fun-loving, Open-handed",
     "Greedy, Short-sighted, Spoiled",
     "Enjoy the season's sweetness fully; it will not wait around to be admired"},
    // 19 June
    {"The Day of the Hermit's Psalter",
     "Reflective, Articulate, Tender",
     "Withdrawn, Moody, Changeable",
     "Which room of your life have you not sat in quietly for a while?"},
    // 20 June
    {"The Day of Lengthening Light",
     "Empathetic, Imaginative, Companionable",
     "Oversensitive, Fanciful, Indecisive",
     "Spend the long evenings well: talk late with the people you love, and let the light go when it is ready"},
    // 21 June
    {"The Day of High Summer",
     "Radiant, Nurturing, Intuitive",
     "Clinging, Overemotional, Touchy",
     "At the top of the year, look around you once before the slow descent begins"},
    // 22 June
    {"The Day of the Hidden Guest",
     "Hospitable, Daring, True-hearted",
     "Self-endangering, Overprotective, Unbending",
     "Shelter the stranger at your door; the guest may show you who you really are"},
    // 23 June
    {"The Day of Saint John's Eve",
     "Passionate, Festive, Warm-hearted",
     "Excessive, Superstitious, Moody",
     "Leap the fire with those you love and leave last year's troubles in the ashes!"},
    // 24 June
    {"The Day of Saint John's Wort",
     "Healing, Sunny, Sympathetic",
     "Clannish, Overanxious, Sulky",
     "Gather your healing herbs at the height of the sun and keep them for the darker days"},
    // 25 June
    {"The Day of Hermit Crabs",
     "Shrewd, Home-loving, Self-protective",
     "Defensive, Possessive, Shy",
     "Outgrowing your shell is no tragedy"},
    // 26 June
    {"The Day of Rock Pools",
     "Observant, Tender, Resourceful",
     "Changeable, Insular, Secretive",
     "The tide always returns; whatever waits in the shallows will be refreshed"},
    // 27 June
    {"The Day of the Seven Sleepers",
     "Restful, Dreamy, Trustworthy",
     "Lethargic, Escapist, Out of touch",
     "Wake gently: the world has changed while you rested, and so have you"},
    // 28 June
    {"The Day of the Peacemaker Bishop",
     "Conciliatory, Wise, Even-tempered",
     "Evasive, Soft, Compromising",
     "Peace is built a sentence at a time"},
    // 29 June
    {"The Day of Crossed Keys",
     "Steadfast, Zealous, Big-hearted",
     "Touchy, Stubborn, Quick to judge",
     "Unlock freely; cut only what must be cut"},
    // 30 June
    {"The Day of the Halfway Stone",
     "Balanced, Devoted, Thoughtful",
     "Nostalgic, Worrying, Clingy",
     "The year has turned its middle page. Write the second half as if it were the better one"},
};

}  // namespace velmora
