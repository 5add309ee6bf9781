// Birth-day texts for February.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts02[29] = {
    // 1 February
    {"The Day of Brigid's Cross",
     "Inspiring, Hospitable, Creative",
     "Overcommitted, Fiery-tongued",
     "Weave something small with your own hands and hang it where you pass each day"},
    // 2 February
    {"The Day of Candlemas",
     "Luminous, Patient in hope, Perceptive",
     "Shy of commitment, Changeable",
     "Half of winter lies behind you now; light a candle for the half that is still to come"},
    // 3 February
    {"The Day of Scattered Beans",
     "Forthright, Cheerful, Clear-minded",
     "Brusque, Rash, Contrarian",
     "Throw out old fears with a laugh, and leave the door open for good fortune"},
    // 4 February
    {"The Day of the Spring Ox",
     "Diligent, Good-natured, Forward-looking",
     "Obstinate, Detached, Slow to warm",
     "Greet the spring before you feel it, and you will be the first to meet it"},
    // 5 February
    {"The Day of Saint Agatha's Bread",
     "Courageous, Bountiful, Unshakeable",
     "Self-sacrificing, Unforgiving",
     "Break your bread where it is needed most, not where it will be praised"},
    // 6 February
    {"The Day of Dorothy's Basket",
     "Gracious, Idealistic, Sweet-natured",
     "Otherworldly, Aloof",
     "Send roses in winter, if only in a letter"},
    // 7 February
    {"The Day of the Tinkerer's Drawer",
     "Ingenious, Inquisitive, Handy",
     "Impractical, Cluttered, Easily bored",
     "Keep a drawer of odd parts; tomorrow's solution is often lying there already"},
    // 8 February
    {"The Day of Broken Needles",
     "Grateful, Conscientious, Tender",
     "Eccentric, Hoarding, Perfectionistic",
     "Thank old things before letting them go"},
    // 9 February
    {"The Day of Village Councils",
     "Just, Cooperative, Good listener",
     "Fence-sitting, Idealistic to a fault",
     "Hear every voice before you decide"},
    // 10 February
    {"The Day of Long Conversations",
     "Winning, Warm-hearted, Devoted",
     "Wilful, Contrary, Cool when crossed",
     "Some evenings are worth a storm. Stay at the table, let the rain come down, and finish the conversation"},
    // 11 February
    {"The Day of Grotto Springs",
     "Humanitarian, Healing presence, Open-minded",
     "Credulous, Detached, Anxious",
     "A small spring can refresh a whole valley as long as it keeps running"},
    // 12 February
    {"The Day of the Naturalist's Notebook",
     "Observant, Open-minded, Painstaking",
     "Sceptical, Slow to conclude",
     "Look closely at one small creature and the whole world becomes less ordinary"},
    // 13 February
    {"The Day of Bay Leaf Dreams",
     "Unconventional, Sweet-talking, Charming",
     "Fanciful, Blows hot and cold",
     "Tonight, dream of the one you love. Tomorrow, tell them"},
    // 14 February
    {"The Day of Paired Songbirds",
     "Friend and lover, Affectionate, Expressive",
     "Detached, Contrary, Dramatic",
     "Love said plainly outlasts love said well"},
    // 15 February
    {"The Day of the Wolf Cave",
     "Untamed, Loyal, Intuitive",
     "Unruly, Rebellious, Feral temper",
     "Honour the wild thing that raised you, then go and build your own city"},
    // 16 February
    {"The Day of Melting Icicles",
     "Tolerant, Far-dreaming, Open-minded",
     "Remote, Vague, Guarded",
     "Soften slowly, like ice in the February sun, and nothing in you will break"},
    // 17 February
    {"The Day of the Seven Founders",
     "Team-spirited, Selfless, High-minded",
     "Self-denying, Conforming, Hesitant",
     "Seven can carry what one must set down"},
    // 18 February
    {"The Day of Distant Worlds",
     "Penetrating, Patient observer, Unconventional",
     "Remote, Hard to read, Cold",
     "The farthest things are found by those who compare two nights with care"},
    // 19 February
    {"The Day of the Two Fishes",
     "Empathetic, Fluid, Receptive",
     "Escapist, Passive, Wishy-washy",
     "Swim with the current when you can and against it only when you must"},
    // 20 February
    {"The Day of Harbour Fog",
     "Mysterious, Soft-spoken, Deeply intuitive",
     "Evasive, Unfocused, Sulky",
     "In fog, steer by the bell"},
    // 21 February
    {"The Day of the Mother Tongue",
     "Eloquent, Soulful, Faithful to roots",
     "Nostalgic, Overemotional, Insular",
     "Which word from your grandmother's language still lives on your tongue?"},
    // 22 February
    {"The Day of Kinfolk Suppers",
     "Forgiving, Family-minded, Tender",
     "Smothering, Martyrish, Touchy",
     "Set one more plate at the table for the relative you last quarrelled with"},
    // 23 February
    {"The Day of Boundary Stones",
     "Respectful, Peaceable, Good neighbour",
     "Unsure of limits, Meek, Easily imposed on",
     "Know where your own field ends, and you will know how to welcome a guest"},
    // 24 February
    {"The Day of the Twelfth Chair",
     "Humble, Trustworthy, Ready to serve",
     "Fatalistic, Drifting, Overly modest",
     "Whether chosen by lot or by merit, serve as though the choice were yours"},
    // 25 February
    {"The Day of Healing Oils",
     "Soothing, Serene, Steady hands",
     "Self-neglecting, Secretive, Easily swayed",
     "Tend others with oil and patience, and keep a little back for your own wounds"},
    // 26 February
    {"The Day of Sea Anemones",
     "Reflective, Artistic, Soft-hearted",
     "Impressionable, Self-pitying, Hazy",
     "Twice a day the sea refills the little pools; trust that you will be refilled too"},
    // 27 February
    {"The Day of Lambing Lanterns",
     "Caring, Vigilant, Steady in the night",
     "Sleepless, Anxious carer, Overprotective",
     "Keep watch through the cold hours; one small new life at dawn repays them all"},
    // 28 February
    {"The Day of the Rune Singer",
     "Poetic, Spellbinding, Deep-rooted",
     "Melancholic, Unworldly, Long-winded",
     "Sing old songs so the young can add verses"},
    // 29 February
    {"The Day of the Leapling",
     "Whimsical, Rare spirit, Free-thinking",
     "Elusive, Scatterbrained, Unpunctual",
     "You need not celebrate often to celebrate well!"},
};

}  // namespace velmora
