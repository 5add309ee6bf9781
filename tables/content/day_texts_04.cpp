// Birth-day texts for April.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts04[30] = {
    // 1 April
    {"The Day of the Paper Fish",
     "Fun-loving, Quick-witted, Bold",
     "Prankish, Thoughtless, Show-off",
     "Laugh at yourself first, and no joke can ever be at your expense!"},
    // 2 April
    {"The Day of the Storyteller's Lamp",
     "Enchanting, Generous, Childlike wonder",
     "Attention-seeking, Easily wounded",
     "Every child deserves one story that makes them feel brave"},
    // 3 April
    {"The Day of the Humble Vine-dresser",
     "Unpretentious, Uncomplaining",
     "Stubbornly principled, Quick to bristle",
     "No work is too lowly for a noble heart"},
    // 4 April
    {"The Day of the Encyclopedist",
     "Knowledgeable, Organised, Confident",
     "Know-it-all, Pompous, Cluttered mind",
     "Gather knowledge like firewood, and share the warmth it gives"},
    // 5 April
    {"The Day of the Ancestor Shrine",
     "Honourable, Dignified, Mindful of roots",
     "Backward-looking, Rigid",
     "Sweep the old stones clean and walk home lighter for it"},
    // 6 April
    {"The Day of the Sudden Rainbow",
     "Optimistic, Vivid, Magnanimous",
     "Mercurial, Theatrical, Hard to pin down",
     "Let the shower pass without complaint; the colours need both rain and sun"},
    // 7 April
    {"The Day of the Country Doctor",
     "Capable, Cool under pressure, Tireless",
     "Impatient with weakness, Commanding",
     "Care for your body as for a good horse: feed it, rest it, then ride it boldly"},
    // 8 April
    {"The Day of the Flower Shrine",
     "Joyful, Sincere, Warm",
     "Self-centred, Extravagant",
     "Welcome every birth, your own included, with flowers and something sweet"},
    // 9 April
    {"The Day of the Lionheart Banner",
     "Noble, Lion-hearted, Loyal",
     "Arrogant, Imperious, Vainglorious",
     "Lead from the front, but look back often to see who is tired"},
    // 10 April
    {"The Day of the Cherry Blossom",
     "Graceful, Appreciative, Lighthearted",
     "Pleasure-seeking, Short-lived enthusiasm",
     "Picnic under the blossom while it lasts; beauty is kind enough to return each year"},
    // 11 April
    {"The Day of the Fen Hermit",
     "Adventurous, Soul-searching, Independent",
     "Extreme, Wild-hearted, Solitary",
     "Lay down the sword you no longer need; the bravest battles are fought within"},
    // 12 April
    {"The Day of the First Orbit",
     "Trailblazing, Cool-nerved, Cheerful",
     "Thrill-seeking, Rootless",
     "Go once around the world, and come home seeing how small and precious it is"},
    // 13 April
    {"The Day of the Songkran Water",
     "Jubilant, Friendly, Free-spirited",
     "Rowdy, Unrestrained",
     "Pour cool water gently over the hands of your elders, then splash your friends"},
    // 14 April
    {"The Day of the Spring Harvest Drum",
     "Exuberant, Grateful, Big-spirited",
     "Loud, Overgenerous, Heedless",
     "Dance for the grain before it is in the barn; joy need not wait for certainty"},
    // 15 April
    {"The Day of the Swallow's Return",
     "Carefree, Far-ranging, Bright-voiced",
     "Irresponsible, Footloose, Flippant",
     "The swallow finds the same barn after thousands of miles; trust your own way home"},
    // 16 April
    {"The Day of the Spring Furrow",
     "Forceful, Enduring, Resolute",
     "Steamrolling, Stubborn, Intolerant",
     "Use power like a plough: steadily, forward, turning over new ground"},
    // 17 April
    {"The Day of the Ram and Bull",
     "Driven, Steady, Powerful",
     "Unbudging, Pushy",
     "Charge when charging helps. Stand firm when standing helps more"},
    // 18 April
    {"The Day of the Budding Apple",
     "Sensuous, Purposeful, Kindly",
     "Materialistic, Immovable",
     "Blossom fully, even if frost may come; no fruit ever grew from a bud kept shut"},
    // 19 April
    {"The Day of the Unransomed Bishop",
     "Incorruptible, Firm, Self-respecting",
     "Intractable, Too proud to ask",
     "Some things cannot be bought back once sold; keep your integrity off the market"},
    // 20 April
    {"The Day of the Grazing Bull",
     "Serene, Sensible, Earthy",
     "Indolent, Set in routine",
     "Stand in the sun and chew things over; not every question needs a quick answer"},
    // 21 April
    {"The Day of the Shepherds' Bonfire",
     "Steady keeper, Festive, Constructive",
     "Territorial, Conservative, Slow",
     "Every great city began as a circle of shepherds around one fire"},
    // 22 April
    {"The Day of the Living Soil",
     "Responsible, Practical, Ecologically minded",
     "Puritanical, Joyless",
     "What have you given back to the ground that feeds you?"},
    // 23 April
    {"The Day of Saint George's Rose",
     "Cultured, Chivalrous, Loving",
     "Acquisitive, Stuck in comfort",
     "Give a book to your sweetheart and a rose to whoever reads aloud to you"},
    // 24 April
    {"The Day of the Porch Watch",
     "Steady-nerved, Perceptive",
     "Superstitious, Morbid streak",
     "Sit quietly in the evening doorway; you will see more than those who hurry past"},
    // 25 April
    {"The Day of the Winged Lion",
     "Stately, Artistic, Princely",
     "Lavish, Proud, Slow to change",
     "Carry your book and your wings together; learning should teach you to fly"},
    // 26 April
    {"The Day of the Tulip Field",
     "Tranquil, Colour-loving, Faithful",
     "Lethargic, Overly cautious",
     "Plant your hopes in autumn; April will paint them for you"},
    // 27 April
    {"The Day of the Lost Keys",
     "Honest, Thrifty, Helpful",
     "Penny-pinching, Servile, Scolding",
     "Slow down and retrace your steps; most lost things are waiting where you stood"},
    // 28 April
    {"The Day of the Floralia Garland",
     "Beauty-loving, Sunny-natured, Hospitable",
     "Hedonistic, Lazy, Vain",
     "Wear flowers for no reason at all, and count how many people smile back"},
    // 29 April
    {"The Day of the Fearless Letter",
     "Wise counsel, Unwearying, Outspoken",
     "Bossy, Ascetic, Unrelenting",
     "Write the letter you are afraid to send, then send the kinder version"},
    // 30 April
    {"The Day of Walpurgis Night",
     "Charming, Passionate, Grounded",
     "Smouldering temper, Possessive",
     "Light a fire at winter's last gate and dance until May comes through"},
};

}  // namespace velmora
