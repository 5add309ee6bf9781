// Birth-day texts for April.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts04[30] = {
    // 1 April
    {"The Day of Paper Fish",
     "Fun-loving, Quick-witted, Bold",
     "Prankish, Thoughtless, Show-off",
     "Laugh at yourself first, and no joke can ever be at your expense!"},
    // 2 April
    {"The Day of Bedtime Stories",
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
     "Share knowledge as you would firewood"},
    // 5 April
    {"The Day of Swept Tombstones",
     "Honourable, Vigorous, Mindful of roots",
     "Hasty, Headstrong",
     "Sweep the old stones and walk home lighter"},
    // 6 April
    {"The Day of Sudden Rainbows",
     "Optimistic, Vivid, Magnanimous",
     "Mercurial, Theatrical, Hard to pin down",
     "Let the shower pass without complaint; the colours need both rain and sun"},
    // 7 April
    {"The Day of the Country Doctor",
     "Capable, Cool under pressure, Tireless",
     "Impatient with weakness, Commanding",
     "Care for your body as for a good horse: feed it, rest it, then ride it boldly"},
    // 8 April
    {"The Day of Flower Shrines",
     "Joyful, Sincere, Warm",
     "Self-centred, Extravagant",
     "Welcome every birth, your own included, with flowers and something sweet"},
    // 9 April
    {"The Day of the Lionheart Banner",
     "Noble, Lion-hearted, Loyal",
     "Arrogant, Imperious, Vainglorious",
     "Lead, but look back for the weary"},
    // 10 April
    {"The Day of Cherry Blossom",
     "Graceful, Appreciative, Light-hearted",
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
    {"The Day of Songkran Water",
     "Jubilant, Friendly, Free-spirited",
     "Rowdy, Unrestrained",
     "Pour cool water gently over the hands of your elders, then splash your friends"},
    // 14 April
    {"The Day of Harvest Drums",
     "Exuberant, Grateful, Big-spirited",
     "Loud, Overgenerous, Heedless",
     "Dance for the grain before it is in the barn; joy need not wait for certainty"},
    // 15 April
    {"The Day of Returning Swallows",
     "Carefree, Far-ranging, Bright-voiced",
     "Irresponsible, Footloose, Flippant",
     "The swallow finds the same barn after thousands of miles; trust your own way home"},
    // 16 April
    {"The Day of Spring Furrows",
     "Forceful, Enduring, Resolute",
     "Steamrolling, Stubborn, Intolerant",
     "Use power like a plough: steadily, forward, turning over new ground"},
    // 17 April
    {"The Day of the Ram and Bull",
     "Driven, Steady, Powerful",
     "Unbudging, Pushy, Short-tempered",
     "Charge when charging helps. Stand firm when standing helps more"},
    // 18 April
    {"The Day of Apple Buds",
     "Ardent, Purposeful, Sensuous",
     "Impatient, Materialistic",
     "Blossom fully, even if frost may come; no fruit ever grew from a bud kept shut"},
    // 19 April
    {"The Day of the Unransomed Bishop",
     "Incorruptible, Firm, Self-respecting",
     "Intractable, Too proud to ask",
     "Some things cannot be bought back once sold; keep your integrity off the market"},
    // 20 April
    {"The Day of the Grazing Bull",
     "Serene, Sensible, Earthy",
     "Indolent, Set in routine, Possessive",
     "Stand in the sun and chew things over; not every question needs a quick answer"},
    // 21 April
    {"The Day of Shepherds' Bonfires",
     "Steady keeper, Festive, Constructive",
     "Territorial, Conservative, Slow",
     "Every great city began as a circle of shepherds around one fire; tend the small flame you have been given"},
    // 22 April
    {"The Day of Living Soil",
     "Responsible, Practical, Ecologically minded",
     "Puritanical, Joyless, Stubborn",
     "What have you given back to the ground that feeds you?"},
    // 23 April
    {"The Day of Saint George's Rose",
     "Cultured, Chivalrous, Loving",
     "Acquisitive, Stuck in comfort",
     "Give a book to your sweetheart and a rose to whoever reads aloud to you"},
    // 24 April
    {"The Day of the Porch Watch",
     "Steady-nerved, Perceptive, Patient",
     "Superstitious, Morbid streak",
     "Sit quietly in the evening doorway; you will see more than those who hurry past"},
    // 25 April
    {"The Day of the Winged Lion",
     "Stately, Artistic, Princely",
     "Lavish, Proud, Slow to change",
     "Carry your book and your wings together; learning should teach you to fly"},
    // 26 April
    {"The Day of Tulip Fields",
     "Tranquil, Colour-loving, Faithful",
     "Lethargic, Overly cautious",
     "Plant hopes in autumn; April paints them"},
    // 27 April
    {"The Day of Lost Keys",
     "Honest, Thrifty, Helpful",
     "Penny-pinching, Servile, Scolding",
     "Slow down and retrace your steps; most lost things are waiting where you stood"},
    // 28 April
    {"The Day of Floralia Garlands",
     "Beauty-loving, Sunny-natured, Hospitable",
     "Hedonistic, Lazy, Vain",
     "Wear flowers for no reason at all, and count how many people smile back"},
    // 29 April
    {"The Day of Fearless Letters",
     "Wise counsel, Unwearying, Outspoken",
     "Bossy, Obstinate, Unrelenting",
     "Write the brave letter; send the kind one"},
    // 30 April
    {"The Day of Walpurgis Night",
     "Charming, Passionate, Grounded",
     "Smouldering temper, Possessive",
     "Light a fire at winter's last gate and dance until May comes through"},
};

}  // namespace velmora
