// Explanation texts behind the clickable results and captions of the main
// window; the band texts also go into the summary report.
#include "tables/explanations.h"

namespace velmora {

// [element][band]: 1 Fire, 2 Earth, 3 Air, 4 Water; band 1 = 50 percent or
// more of the element, 2 = 30 to 50, 3 = 12 to 30, 4 = below 12.
const char* const kElementBandTexts[5][5] = {
    {"", "", "", "", ""},
    // Fire
    {"",
     "With extreme emphasis on fire, you burn with an enthusiasm, courage "
     "and hunger for action that few people can match.  You throw "
     "yourself into new ventures wholeheartedly and win others over by "
     "sheer conviction.  Learn to pace yourself and to listen before you "
     "leap, or you may exhaust both yourself and the people around you.",
     "With much fire, you are warm, spirited and eager to get things "
     "moving.  You enjoy a challenge, and your confidence lifts the "
     "people around you.  Try to finish what you start, since your "
     "enthusiasm can easily run ahead of your patience.",
     "You do not have a great deal of fire.  Your enthusiasm is real but "
     "tends to be quiet and measured, and you may need a little time "
     "before you commit yourself to something new.  When you do find a "
     "cause that moves you, you can summon more courage than you might "
     "expect.",
     "With almost no fire, you may find it hard to take the initiative or "
     "to feel confident about putting yourself forward.  You prefer to "
     "think things through rather than act on impulse.  Seek out lively, "
     "encouraging company and small, regular challenges, and you will "
     "find that your spark grows stronger with use."},
    // Earth
    {"",
     "With a lot of earth, there is an extremely strong influence of "
     "practicality and realism in everything you do.  You are dependable, "
     "patient and at home in the material world, and you like to see "
     "solid results.  Beware of becoming so attached to routine, security "
     "and possessions that you miss the chances that only come to those "
     "willing to take a risk.",
     "With a lot of earth, you have a very practical attitude to life and "
     "a talent for turning ideas into something real.  People rely on "
     "your common sense and your steady effort.  Allow yourself some room "
     "for dreams and spontaneity, as not everything of value can be "
     "weighed or measured.",
     "Not having a great deal of earth, you may find the practical side "
     "of life, such as budgets, timetables and routine chores, rather "
     "tiresome.  You prefer ideas and feelings to facts and figures.  A "
     "few simple habits and a little planning will give your inspirations "
     "the firm ground they need.",
     "There is virtually no earth in your make-up, so practical matters "
     "may feel foreign to you, and money or time can slip through your "
     "fingers.  You are drawn to the possible rather than the actual.  "
     "Ground yourself with regular routines, time spent outdoors and "
     "friends who can help you put your plans into practice."},
    // Air
    {"",
     "With so much air, you live very much in the world of ideas, words "
     "and communication.  Your mind is quick, curious and constantly "
     "busy, and you relate easily to all kinds of people.  Take care not "
     "to lose touch with your feelings or your body, and remember that "
     "talking about a thing is not the same as doing it.",
     "Having much air, you are sociable, articulate and mentally alert, "
     "and you enjoy exchanging views with others.  You can look at a "
     "situation objectively and see several sides of it.  Make sure your "
     "thinking is matched by action and by real warmth towards the people "
     "you debate with.",
     "Not having a great deal of air, you may find it harder to stand "
     "back from a situation and view it with detachment.  You tend to "
     "rely on instinct or experience rather than theory.  Reading, "
     "conversation and writing your thoughts down will help you express "
     "what you already know.",
     "With very little air, you may find it difficult to put your "
     "thoughts into words or to see things from another person's point of "
     "view.  You act on feeling or practical sense rather than analysis.  "
     "Give yourself time to reflect and to talk things over, and your "
     "relationships will benefit greatly."},
    // Water
    {"",
     "With an extraordinarily strong emphasis on water, your life is "
     "ruled by feeling, intuition and imagination.  You are deeply "
     "sensitive to moods and atmospheres and can sense what others need "
     "before they say a word.  Protect yourself from being overwhelmed by "
     "emotion, and find creative outlets for all that you feel.",
     "With a lot of water, you are emotional, intuitive and caring, and "
     "you form deep bonds with the people you love.  Your sympathy makes "
     "you a natural comforter.  Try not to take everything to heart, and "
     "learn to let go of old hurts.",
     "Not having much water, you may keep your feelings to yourself and "
     "find emotional scenes uncomfortable.  You prefer to deal with "
     "problems rationally or practically.  Allowing yourself to show "
     "tenderness, and to accept it from others, will enrich your life "
     "considerably.",
     "With almost no water, you may seem cool or reserved, and you may "
     "have trouble recognising your own emotions or those of others.  You "
     "value independence and clear thinking.  Music, art and close "
     "friendships can help you discover the warmth and compassion that "
     "lie beneath the surface."},
};

// [modality][band]: 1 Cardinal, 2 Fixed, 3 Mutable; band 1 = 60 percent or
// more, 2 = 44 to 60, 3 = 30 to 44.
const char* const kModalityBandTexts[4][4] = {
    {"", "", "", ""},
    // Cardinal
    {"",
     "A strong factor in your personality is your amazing dynamism.  You "
     "are a born initiator who loves to launch new projects and take "
     "charge of events.  Be careful not to lose interest once the first "
     "excitement has worn off, and let others help you carry things "
     "through.",
     "You have a very dynamic nature indeed, with plenty of drive and "
     "ambition.  You like to be where things are happening, and you are "
     "quick to seize an opportunity.  Learn to balance your urge to act "
     "with patience, so that your plans have time to mature.",
     "You have somewhat of a dynamic nature, and you can take the lead "
     "when a situation calls for it.  You are happy to start things, "
     "although you do not always need to be in command.  Trust your "
     "ability to get things moving when others hesitate."},
    // Fixed
    {"",
     "One of your strongest characteristics is an extraordinary "
     "determination, and once you have set your mind on something you "
     "will see it through.  You are loyal, steady and reliable under "
     "pressure.  Guard against stubbornness and resistance to change, "
     "since a little flexibility would make your great strength even more "
     "effective.",
     "You have a very determined nature and a great capacity for "
     "endurance.  You prefer to build slowly and securely rather than "
     "chase every new idea.  Stay open to fresh possibilities, or you may "
     "hold on to situations long after they have stopped serving you.",
     "You have a determined nature and can persevere when something "
     "really matters to you.  You value stability and prefer to finish "
     "what you begin.  At times you may resist change more than is wise, "
     "so remind yourself that some changes bring welcome growth."},
    // Mutable
    {"",
     "The strongest side of your character is an extraordinary "
     "flexibility, and you can adapt to almost any person or situation.  "
     "You are versatile, resourceful and quick to learn.  Make sure you "
     "do not scatter your energies or change direction so often that you "
     "never reach a goal.",
     "You are very adaptable, open-minded and ready to adjust your plans "
     "when circumstances change.  You get along with many kinds of people "
     "and enjoy variety.  Try to develop a little more persistence, so "
     "that your many interests lead to lasting achievements.",
     "You are adaptable, with a natural curiosity; you like to learn, and "
     "you can change course when you need to.  You are usually willing to "
     "compromise and to see the other side of an argument.  Use this gift "
     "wisely, and stand firm on the things that truly matter to you."},
};

const char* const kModalityValueDefinitions[4] = {
    "",
    "The Cardinal modality indicates initiative, enterprise and the urge "
    "to begin new things and set events in motion.",
    "The Fixed modality indicates steadiness of purpose, loyalty, "
    "resistance to change and staying power.",
    "The Mutable modality indicates adaptability, versatility and the "
    "ability to adjust to changing people and circumstances.",
};

// The captions use the same predicates as the value forms above.
const char* const kCardinalCaptionDefinition =
    "CARDINAL indicates initiative, enterprise and the urge to begin new "
    "things and set events in motion.";
const char* const kMutableCaptionDefinition =
    "MUTABLE indicates adaptability, versatility and the ability to "
    "adjust to changing people and circumstances.";
const char* const kFixedCaptionDefinitionGives =
    "FIXED indicates steadiness of purpose, loyalty, resistance to "
    "change and gives staying power.";
const char* const kFixedCaptionDefinition =
    "FIXED indicates steadiness of purpose, loyalty, resistance to "
    "change and staying power.";

// Kept short: the Sun Sign and Ascendant texts must fit a small fixed-size
// popup label.
const char* const kSunSignDefinition =
    "The Sun Sign is the sign which the Sun appears at the time of "
    "birth. It describes the core of your character: your basic motives, "
    "how you assert your will and what you are here to develop. It is "
    "the best-known part of a horoscope and gives its broad outline."
    "\n\n"
    "The Sun Sign should, at the very least, be read together with the "
    "Ascendant for a truer and fuller picture.";
const char* const kAscendantDefinition =
    "The Ascendant (or Rising Sign) is the sign which appears on the "
    "Eastern horizon at the moment and place of birth. It shows how you "
    "meet the world: the first impression you give, your outward manner "
    "and the way you approach anything new."
    "\n\n"
    "The Ascendant is in many ways just as important, and as revealing, "
    "as the Sun Sign itself.";
const char* const kCautionaryMonthsDefinition =
    "These are the months in which you should take extra care over your "
    "decisions."
    "\n\n"
    "Achieving a state of serenity at these times will help you pass "
    "through them well.";

// The texts are original; these lines say so rather than cite any source.
const char* const kCreditsBirthdaySource =
    "Birthday readings, card meanings and interpretations written for "
    "Velmora from traditional lore.";
const char* const kCreditsSignSource =
    "Planetary positions computed from published orbital elements and "
    "equinox figures.";

}  // namespace velmora
