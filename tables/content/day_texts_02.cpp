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
    {"The Day of the Candlemas Bells",
     "Luminous, Patient in hope, Perceptive",
     "Shy of commitment, Changeable",
     "Half of winter lies behind you; light a candle for the half still to come"},
    // 3 February
    {"The Day of the Scattered Beans",
     "Forthright, Cheerful, Clear-minded",
     "Brusque, Rash, Contrarian",
     "Throw out old fears with a laugh, and leave the door open for good fortune"},
    // 4 February
    {"The Day of the Spring Ox",
     "Diligent, Good-natured, Unhurried",
     "Plodding, Obstinate, Slow to warm",
     "Greet the spring before you feel it, and you will be the first to meet it"},
    // 5 February
    {"The Day of Saint Agatha's Bread",
     "Courageous, Bountiful, Unshakeable",
     "Self-sacrificing, Unforgiving",
     "Break your bread where it is needed most, not where it will be praised"},
    // 6 February
    {"The Day of Dorothy's Basket",
     "Gracious, Faithful, Sweet-natured",
     "Otherworldly, Overly delicate",
     "Send roses in winter, even if only in a letter"},
    // 7 February
    {"The Day of the Tinkerer's Drawer",
     "Ingenious, Inquisitive, Handy",
     "Impractical, Cluttered, Easily bored",
     "Keep a drawer of odd parts; tomorrow's solution is often lying there already"},
    // 8 February
    {"The Day of the Broken Needles",
     "Grateful, Conscientious, Tender",
     "Sentimental, Hoarding, Perfectionistic",
     "Thank the worn-out things that served you before you let them go"},
    // 9 February
    {"The Day of the Village Council",
     "Just, Cooperative, Good listener",
     "Fence-sitting, Idealistic to a fault",
     "Give every voice at the table one full minute before you decide"},
    // 10 February
    {"The Day of the Long Conversation",
     "Winning, Warm-hearted, Devoted",
     "Clinging, Wilful",
     "Some evenings are worth a storm; stay and finish the conversation"},
    // 11 February
    {"The Day of the Grotto Spring",
     "Compassionate, Healing presence, Trusting",
     "Credulous, Self-effacing, Anxious",
     "A small spring can refresh a whole valley as long as it keeps running"},
    // 12 February
    {"The Day of the Naturalist's Notebook",
     "Observant, Open-minded, Painstaking",
     "Sceptical, Slow to conclude",
     "Look closely at one small creature and the whole world becomes less ordinary"},
    // 13 February
    {"The Day of the Bay Leaf Pillow",
     "Romantic, Sweet-talking, Charming",
     "Lovesick, Fanciful",
     "Tonight, dream of the one you love. Tomorrow, tell them"},
    // 14 February
    {"The Day of the Paired Songbirds",
     "Constant, Affectionate, Expressive",
     "Jealous, Dependent, Dramatic",
     "Love said plainly is worth more than love said beautifully"},
    // 15 February
    {"The Day of the Wolf Cave",
     "Untamed, Loyal, Intuitive",
     "Unruly, Oversensitive, Feral temper",
     "Honour the wild thing that raised you, then go and build your own city"},
    // 16 February
    {"The Day of the Melting Icicle",
     "Sensitive, Far-dreaming, Accepting",
     "Overwrought, Vague, Easily hurt",
     "Soften slowly, like ice in the February sun, and nothing in you will break"},
    // 17 February
    {"The Day of the Seven Founders",
     "Team-spirited, Selfless, High-minded",
     "Self-denying, Conforming, Hesitant",
     "Seven together can carry what one alone would have to set down"},
    // 18 February
    {"The Day of the Far Planet",
     "Penetrating, Patient observer, Unconventional",
     "Remote, Hard to read, Cold",
     "The farthest things are found by those who compare two nights with care"},
    // 19 February
    {"The Day of the Two Fishes",
     "Empathetic, Fluid, Receptive",
     "Escapist, Passive, Wishy-washy",
     "Swim with the current when you can and against it only when you must"},
    // 20 February
    {"The Day of the Harbour Fog",
     "Mysterious, Soft-spoken, Deeply intuitive",
     "Evasive, Unfocused, Sulky",
     "When you cannot see the far shore, steer by the sound of the bell"},
    // 21 February
    {"The Day of the Mother Tongue",
     "Eloquent, Soulful, Faithful to roots",
     "Nostalgic, Overemotional, Insular",
     "Which word from your grandmother's language still lives on your tongue?"},
    // 22 February
    {"The Day of the Kinfolk Supper",
     "Forgiving, Family-minded",
     "Smothering, Martyrish, Touchy",
     "Set one more plate at the table for the relative you last quarrelled with"},
    // 23 February
    {"The Day of the Boundary Stone",
     "Respectful, Peaceable, Good neighbour",
     "Unsure of limits, Meek, Easily imposed on",
     "Know where your own field ends, and you will know how to welcome a guest"},
    // 24 February
    {"The Day of the Twelfth Chair",
     "Humble, Trustworthy, Ready to serve",
     "Fatalistic, Drifting, Overly modest",
     "Whether chosen by lot or by merit, serve as though the choice were yours"},
    // 25 February
    {"The Day of the Healing Oil",
     "Soothing, Serene, Steady hands",
     "Self-neglecting, Secretive, Easily swayed",
     "Tend others with oil and patience, and keep a little back for your own wounds"},
    // 26 February
    {"The Day of the Sea Anemone",
     "Reflective, Artistic, Soft-hearted",
     "Impressionable, Self-pitying, Hazy",
     "Twice a day the sea refills the little pools; trust that you will be refilled too"},
    // 27 February
    {"The Day of the Lambing Lantern",
     "Caring, Vigilant, Steady in the night",
     "Sleepless, Anxious carer, Overprotective",
     "Keep watch through the cold hours; one small new life at dawn repays them all"},
    // 28 February
    {"The Day of the Rune Singer",
     "Poetic, Spellbinding, Deep-rooted",
     "Melancholic, Unworldly, Long-winded",
     "Sing the old songs so that the young can add new verses"},
    // 29 February
    {"The Day of the Leapling",
     "Bold-hearted, Rare spirit, Free-thinking",
     "Elusive, Scatterbrained, Unpunctual",
     "You need not celebrate often to celebrate well!"},
};

}  // namespace velmora
