// Birth-day texts for December.
#include "tables/day_texts.h"

namespace velmora {

const DayTextRecord kDayTexts12[31] = {
    // 1 December
    {"The Day of Advent Waiting",
     "Warm-hearted, Full of faith",
     "Impatient, Overeager, Fidgety",
     "Waiting is a gift; unwrap it slowly"},
    // 2 December
    {"The Day of the Fiery Pilgrim",
     "Courageous, Dynamic, Inspiring",
     "Hot-headed, Careless, Charges ahead",
     "Be brave enough to begin, and humble enough to ask the way"},
    // 3 December
    {"The Day of Far Missions",
     "Zealous, Tireless traveller, Adaptable",
     "Overbearing, Unsettled, Forgets to rest",
     "Carry your faith in people to the far ends of your world"},
    // 4 December
    {"The Day of Barbara Branches",
     "Resilient, Trusting, Steadfast",
     "Defiant, Headstrong, Reckless",
     "Put a bare branch in water and trust it to bloom in the depth of winter"},
    // 5 December
    {"The Day of Empty Shoes",
     "Trusting, Playful, Open-hearted",
     "Gullible, Demanding, Peeks at presents",
     "Leave a little room for surprises"},
    // 6 December
    {"The Day of the Secret Giver",
     "Generous, Kindly, Discreet",
     "Spoils everyone, Shuns thanks",
     "The best gift leaves no name behind"},
    // 7 December
    {"The Day of the Beekeeper Bishop",
     "Eloquent, Industrious, Principled",
     "Unbending, Overbearing, Sermonising",
     "Speak as bees work: steadily, sweetly and for the good of the hive"},
    // 8 December
    {"The Day of the White Lily",
     "Pure-hearted, Gentle, Honest",
     "Naive, Judgemental, Preachy",
     "Keep your heart clear of cynicism"},
    // 9 December
    {"The Day of Mountain Guides",
     "Bold, Dependable, Far-seeing",
     "Reckless, Blunt, Sets a brutal pace",
     "Climb with the slowest in your party; the summit will wait for you all"},
    // 10 December
    {"The Day of the Laughing Philosopher",
     "Witty, Wise, Open-hearted",
     "Flippant, Careless, Hasty",
     "Take life seriously enough to enjoy every bit of it"},
    // 11 December
    {"The Day of Blazing Hearths",
     "Ardent, Loyal, Enthusiastic",
     "Quick-tempered, Proud, Burns out",
     "A well-fed fire keeps everyone you love from the cold"},
    // 12 December
    {"The Day of the Royal Archer",
     "Confident, Magnanimous, Radiant",
     "Arrogant, Extravagant, Bossy",
     "Shine without outshining anyone"},
    // 13 December
    {"The Day of Candle Crowns",
     "Luminous, Kind, Courageous",
     "Self-sacrificing, Starry-eyed",
     "Carry a light into the darkest morning and others will find their way"},
    // 14 December
    {"The Day of the Dark Night Poet",
     "Poetic, Spiritual, Truth-seeking",
     "Extreme, Ascetic, Otherworldly",
     "Even the dark night has a door"},
    // 15 December
    {"The Day of Halcyon Days",
     "Calm, Optimistic, Harmonious",
     "Complacent, Unrealistic, Lazy",
     "In the middle of winter, find the still water where your hopes can nest"},
    // 16 December
    {"The Day of Pealing Bells",
     "Joyful, Articulate, Convivial",
     "Loud, Overexcitable, Restless",
     "Let your joy ring out; someone far away may need to hear it"},
    // 17 December
    {"The Day of Saturnalia",
     "Festive, Egalitarian, Generous",
     "Excessive, Rebellious, Flippant",
     "For one day, treat everyone at the table as your equal, and then keep doing it"},
    // 18 December
    {"The Day of Far Sight",
     "Prophetic, Ambitious, Wise",
     "Domineering, Aloof, Lives in the future",
     "What would you build if you trusted your own far sight?"},
    // 19 December
    {"The Day of Holly Boughs",
     "Evergreen spirit, Cheerful, Steady",
     "Prickly, Proud, Blunt",
     "Stay green when all around has let go"},
    // 20 December
    {"The Day of the Solstice Eve",
     "Visionary, Determined, Sincere",
     "Impatient, Severe, Solitary",
     "The longest night is only one night, and morning is already on its way..."},
    // 21 December
    {"The Day of the Returning Sun",
     "Hopeful, Truth-seeking, Tenacious",
     "Doubting, Blunt, Wintry moods",
     "Doubt honestly and you will believe more deeply when the light returns"},
    // 22 December
    {"The Day of First Ascents",
     "Ambitious, Disciplined, Patient",
     "Rigid, Pessimistic, Cold",
     "Climb slowly; the mountain is in no hurry"},
    // 23 December
    {"The Day of Yule Logs",
     "Reliable, Warm, Traditional",
     "Conservative, Stubborn, Homebound",
     "Bring in the old wood, and let it burn for new warmth"},
    // 24 December
    {"The Day of the Silent Night",
     "Peaceful, Devoted, Tender",
     "Overserious, Sentimental, Anxious",
     "On the quietest night, listen for what is being born in you"},
    // 25 December
    {"The Day of the Nativity Star",
     "Joyous, Open-handed, Faithful",
     "Overdutiful, Self-effacing, Reserved",
     "You were born to bring something into the world that no one else can give"},
    // 26 December
    {"The Day of Wren Boys",
     "Resourceful, Shrewd, Good-humoured",
     "Mischievous, Calculating, Ambitious to a fault",
     "The smallest bird was once crowned king; never underestimate the little ones"},
    // 27 December
    {"The Day of the Beloved Disciple",
     "Loyal, Loving, Inspired writer",
     "Possessive, Reserved, All-or-nothing",
     "Love is the one lesson worth repeating until the very end"},
    // 28 December
    {"The Day of the Holy Innocents",
     "Fiercely caring, Earnest, Resolute",
     "Overcautious, Grave, Controlling",
     "Guard the innocence in others, and the child that still lives in you"},
    // 29 December
    {"The Day of Quiet Reckonings",
     "Pragmatic, Wise, Responsible",
     "Self-critical, Severe, Gloomy",
     "Balance the books. Then rest"},
    // 30 December
    {"The Day of Ice-Bound Lakes",
     "Composed, Hardy, Self-possessed",
     "Cold, Stiff-necked, Thaws slowly",
     "Under the ice the water still moves; so does your deep heart"},
    // 31 December
    {"The Day of Midnight Bells",
     "Ambitious, Festive, Resolute",
     "Sentimental, Overcommitted, Rigid",
     "Ring out the old year with thanks and ring in the new with courage"},
};

}  // namespace velmora
