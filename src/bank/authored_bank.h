#pragma once

// The quiz's questions as their authors wrote them. Write plain sentences with single spaces:
// the build lays them out for the 80-column rows and rejects an entry that breaks a limit.
// tools/lay_out_text shows how a sentence will fall on the screen.

#include <array>

#include "bank/bank_limits.h"

namespace zq {

// clang-format off
inline constexpr std::array<AuthoredQuestion, QUESTION_COUNT> AUTHORED_BANK = {{
    // 1
    {
        .questionText = "Moving the control stick to the left makes the airplane...",
        .options = {
            "Yaw left, because the stick swings the rudder to the left",
            "Roll left, as the left aileron rises and the right aileron goes down",
            "Pitch down, as both ailerons rise together",
        },
        .correctOption = 2,
        .explanation = "The ailerons move in opposite directions: the lowered one increases the lift of its wing and the raised one reduces it, so the airplane rolls about its longitudinal axis toward the side of the raised aileron.",
    },
    // 2
    {
        .questionText = "The rudder, worked by the pilot's foot pedals, moves the airplane about which axis?",
        .options = {
            "The longitudinal axis, in roll",
            "The vertical axis, in yaw",
            "The lateral axis, in pitch",
            "The Earth's axis, given enough pedal",
        },
        .correctOption = 2,
        .explanation = "Pressing the left pedal swings the rudder left and yaws the nose left. In flight an airplane is turned mainly by banking; the rudder is used to keep the turn coordinated.",
    },
    // 3
    {
        .questionText = "When a pilot rolls into a left turn with the ailerons alone, the nose at first swings to the right. This tendency is called...",
        .options = {
            "P-factor",
            "Ground effect",
            "Adverse yaw",
            "Wake turbulence",
        },
        .correctOption = 3,
        .explanation = "The lowered aileron on the rising right wing makes more lift but also more induced drag, which pulls the nose away from the turn. Rudder applied in the direction of the turn cancels it.",
    },
    // 4
    {
        .questionText = "A pilot uses the elevator trim to hold the elevator in a nose-up position. Which way does the trim tab on the elevator's trailing edge move?",
        .options = {
            "Up, in the same direction as the elevator",
            "Forward, sliding into the elevator to shorten it",
            "Sideways, like a small rudder",
            "It folds flat and stays stowed until landing",
            "Down, so the airflow pushes the elevator's trailing edge up",
        },
        .correctOption = 5,
        .explanation = "A trim tab moves opposite to the surface it trims: air striking the lowered tab pushes the elevator's trailing edge up and holds it there, so the pilot no longer has to keep pulling on the control.",
    },
    // 5
    {
        .questionText = "Lowering the trailing-edge flaps for an approach to land...",
        .options = {
            "Reduces both lift and drag, so the airplane glides farther",
            "Raises the stall speed, so the approach must be flown faster",
            "Increases lift and drag, allowing a slower and steeper approach",
            "Has no effect at all below 1,000 feet",
        },
        .correctOption = 3,
        .explanation = "Flaps increase the camber of the wing, and some types also its area, so it gives more lift at a given angle of attack and stalls at a lower speed. The extra drag lets the pilot descend steeply without gaining speed.",
    },
    // 6
    {
        .questionText = "Leading-edge slats help a wing mainly by...",
        .options = {
            "Letting it reach a higher angle of attack before it stalls",
            "Making the wing lighter",
            "Steering the airplane on the ground",
            "Keeping ice off the windshield",
        },
        .correctOption = 1,
        .explanation = "An extended slat opens a slot that feeds fast, energetic air over the top of the wing and delays the breakaway of the airflow. The slats of the Messerschmitt Bf 109 extended by themselves at high angles of attack.",
    },
    // 7
    {
        .questionText = "Spoilers raised from the top of an airliner's wings just after touchdown...",
        .options = {
            "Add lift to soften the landing",
            "Destroy lift, putting the weight on the wheels so the brakes work better",
            "Start the applause for a smooth landing",
        },
        .correctOption = 2,
        .explanation = "By disturbing the airflow over the wing, spoilers dump lift and add drag. In flight they can act as speed brakes, and raising them on one wing only helps the aircraft to roll.",
    },
    // 8
    {
        .questionText = "After closing the throttle and neutralizing the ailerons, the usual spin recovery in a light airplane continues with...",
        .options = {
            "Full rudder in the direction of the spin, with the stick held fully back",
            "Full power and full back stick",
            "Ailerons against the spin, and nothing else",
            "Opening the canopy and waving for help",
            "Full rudder against the rotation, then the elevator forward",
        },
        .correctOption = 5,
        .explanation = "Opposite rudder stops the rotation and forward elevator lowers the angle of attack to break the stall; the pilot then centers the rudder and recovers from the dive. The airplane's handbook procedure always comes first.",
    },
    // 9
    {
        .questionText = "Raising the elevators...",
        .options = {
            "Moves the nose up by forcing the tail down",
            "Moves the nose down by forcing the tail up",
            "Rips the tail clean off, killing all aboard",
        },
        .correctOption = 1,
        .explanation = "Elevators are the controlling surfaces of the horizontal stabilizer, and are used to pitch the aircraft up or down about the lateral axis.",
    },
    // 10
    {
        .questionText = "An airplane's wing stalls when...",
        .options = {
            "Its airspeed drops below one fixed value, whatever the attitude",
            "The engine stops",
            "It exceeds its critical angle of attack",
            "It flies into a cloud",
        },
        .correctOption = 3,
        .explanation = "Beyond the critical angle of attack the airflow separates from the upper surface and lift falls sharply. A wing can stall at any airspeed and in any attitude, so recovery begins by reducing the angle of attack.",
    },
    // 11
    {
        .questionText = "In a turn, the ball of the slip-skid indicator has moved to the right of center. To coordinate the turn, the pilot should...",
        .options = {
            "Add left rudder",
            "Lower the nose",
            "Tap the glass to free the ball",
            "Add right rudder, stepping on the ball",
        },
        .correctOption = 4,
        .explanation = "The ball shows whether the airplane is slipping or skidding. Pressing the rudder pedal on the side to which the ball has moved brings it back to the center and makes the turn coordinated.",
    },
    // 12
    {
        .questionText = "On the 1903 Wright Flyer, the pilot controlled roll by...",
        .options = {
            "Twisting the wings, a method called wing warping",
            "Moving ailerons hinged to the trailing edges",
            "Firing small rockets from the wingtips",
        },
        .correctOption = 1,
        .explanation = "Sliding a hip cradle sideways pulled cables that twisted the wings, giving one side more lift than the other. The same cradle also moved the rudder, to counter the yaw that the warping caused.",
    },
    // 13
    {
        .questionText = "The first free flight to carry people, made in Paris on 21 November 1783, was in a hot-air balloon built by...",
        .options = {
            "Jacques Charles",
            "The Wright brothers",
            "The Montgolfier brothers",
            "Count Zeppelin",
        },
        .correctOption = 3,
        .explanation = "Jean-Francois Pilatre de Rozier and the Marquis d'Arlandes flew it across Paris. Ten days later Jacques Charles and Nicolas-Louis Robert made the first crewed flight in a hydrogen balloon.",
    },
    // 14
    {
        .questionText = "In the wing-low method of landing in a crosswind, the pilot lowers the upwind wing with aileron and...",
        .options = {
            "Lets the nose point wherever the wind pushes it",
            "Adds rudder the same way, to tighten the turn",
            "Shuts down the engine",
            "Holds opposite rudder to keep the nose lined up with the runway",
        },
        .correctOption = 4,
        .explanation = "The bank stops the drift across the runway while opposite rudder keeps the longitudinal axis parallel to it, so the airplane touches down on the upwind main wheel first, without moving sideways.",
    },
    // 15
    {
        .questionText = "Sir George Cayley, often called the father of aeronautics, is remembered for...",
        .options = {
            "Making a powered airplane flight in 1853",
            "Identifying lift, weight, thrust and drag as the forces on an aircraft",
            "Inventing the hot-air balloon",
            "Founding the Royal Air Force",
        },
        .correctOption = 2,
        .explanation = "Around 1799 he engraved a silver disc with a fixed-wing design that kept lift apart from propulsion and control. In 1853 one of his gliders carried a man across Brompton Dale in Yorkshire.",
    },
    // 16
    {
        .questionText = "Otto Lilienthal, who made about 2,000 glider flights in the 1890s, steered his gliders by...",
        .options = {
            "Shifting his body weight",
            "Turning a steering wheel linked to a rudder",
            "Shouting directions to a ground crew with ropes",
        },
        .correctOption = 1,
        .explanation = "Hanging from the glider by his arms, he swung his hips and legs to move the center of gravity. He died in August 1896, the day after a crash in one of his gliders.",
    },
    // 17
    {
        .questionText = "On 17 December 1903, the first flight of the Wright Flyer, with Orville Wright at the controls, lasted about...",
        .options = {
            "12 seconds",
            "12 minutes",
            "An hour",
            "A whole afternoon",
        },
        .correctOption = 1,
        .explanation = "Orville covered about 120 feet at Kill Devil Hills near Kitty Hawk, North Carolina. Wilbur made the longest of the day's four flights: 852 feet in 59 seconds.",
    },
    // 18
    {
        .questionText = "During a full-power climb in a single-engine airplane whose propeller turns clockwise as seen from the cockpit, the pilot usually needs...",
        .options = {
            "Right rudder, to stop the nose from yawing to the left",
            "Left rudder, to stop the nose from yawing to the right",
            "Full forward stick",
            "No rudder at all, since propellers cause no yaw",
        },
        .correctOption = 1,
        .explanation = "At a high angle of attack the descending blade on the right takes a bigger bite of air than the rising one, so thrust shifts right and yaws the nose left. This is P-factor; the spiraling slipstream adds to it.",
    },
    // 19
    {
        .questionText = "The 1903 Wright Flyer carried its elevator...",
        .options = {
            "On the tail, behind the rudder",
            "Under the pilot",
            "At the wingtips",
            "In front of the wings, in a canard layout",
        },
        .correctOption = 4,
        .explanation = "The Flyer was unstable in pitch and hard to fly; its twin rudders sat behind the wings. The Wrights' Model B of 1910 did away with the front elevator and carried one at the tail instead.",
    },
    // 20
    {
        .questionText = "On 8 December 1903, nine days before the Wrights' first flight, Samuel Langley's piloted Aerodrome...",
        .options = {
            "Fell into the Potomac River at launch, as it had in October",
            "Flew from Washington to New York",
            "Won the Scientific American trophy",
            "Was shot down by a farmer",
        },
        .correctOption = 1,
        .explanation = "Both times it was launched by catapult from a houseboat and fell into the river, and both times the pilot, Charles Manly, survived. Langley then gave up his attempts; he died in 1906.",
    },
    // 21
    {
        .questionText = "On 25 July 1909 Louis Bleriot became the first to fly an airplane across the English Channel. He landed at...",
        .options = {
            "Calais",
            "Dover",
            "Paris",
            "Brighton",
        },
        .correctOption = 2,
        .explanation = "His Bleriot XI monoplane took about 37 minutes from near Calais, and the flight won him the Daily Mail's prize of 1,000 pounds.",
    },
    // 22
    {
        .questionText = "In September 1908, Lieutenant Thomas Selfridge became the first person killed in the crash of a powered airplane. Who was the pilot?",
        .options = {
            "Wilbur Wright",
            "Orville Wright",
            "Glenn Curtiss",
            "Louis Bleriot",
        },
        .correctOption = 2,
        .explanation = "During army trials at Fort Myer, Virginia, a propeller split and the Flyer dived into the ground. Orville was badly injured but recovered and completed the trials in 1909.",
    },
    // 23
    {
        .questionText = "Alberto Santos-Dumont made his celebrated 1906 airplane flights at Bagatelle in Paris in a canard biplane called...",
        .options = {
            "The 14-bis",
            "The Spirit of St. Louis",
            "The Flyer III",
            "The Bleriot XI",
            "The Flying Carpet",
        },
        .correctOption = 1,
        .explanation = "On 12 November 1906 it flew about 220 meters, a record recognized by the Aero-Club de France. In 1901 Santos-Dumont had flown his airship No. 6 around the Eiffel Tower.",
    },
    // 24
    {
        .questionText = "Count Ferdinand von Zeppelin's first rigid airship, LZ 1, first flew in 1900 over...",
        .options = {
            "The North Sea",
            "London",
            "The Alps",
            "Lake Constance",
        },
        .correctOption = 4,
        .explanation = "It was built in a floating hangar on the lake at Manzell, near Friedrichshafen. In the First World War, Zeppelins bombed British towns, starting in January 1915.",
    },
    // 25
    {
        .questionText = "Fokker's Eindecker fighters of 1915 were so dangerous because of a mechanism that...",
        .options = {
            "Dropped bombs automatically",
            "Let the pilot fly upside down for hours",
            "Made the airplane invisible from below",
            "Let a machine gun fire through the propeller without hitting the blades",
        },
        .correctOption = 4,
        .explanation = "The synchronization gear timed each shot to pass between the blades, so the pilot aimed by pointing the whole airplane. Earlier, Roland Garros had fitted steel deflector wedges to his propeller.",
    },
    // 26
    {
        .questionText = "What was formed on 1 April 1918 by merging the Royal Flying Corps and the Royal Naval Air Service?",
        .options = {
            "The Royal Air Force",
            "The Royal Aeronautical Society",
        },
        .correctOption = 1,
        .explanation = "The Royal Air Force is often described as the world's first independent air force. The Royal Aeronautical Society is far older: it was founded in 1866 as the Aeronautical Society of Great Britain.",
    },
    // 27
    {
        .questionText = "In January 1785 Jean-Pierre Blanchard and John Jeffries made the first crossing of the English Channel by air, in...",
        .options = {
            "A hydrogen balloon",
            "A steam-powered airplane",
        },
        .correctOption = 1,
        .explanation = "They flew from Dover to a forest near Calais, throwing out nearly everything, even clothing, to stay aloft. Later that year Pilatre de Rozier died trying to cross the other way.",
    },
    // 28
    {
        .questionText = "Manfred von Richthofen, the 'Red Baron', was credited with 80 victories. On 21 April 1918 he was shot down and killed while flying...",
        .options = {
            "A Fokker Dr.I triplane",
            "A Sopwith Camel",
            "A SPAD XIII",
            "The Wright Flyer",
        },
        .correctOption = 1,
        .explanation = "He fell near the Somme. Credit for the fatal bullet, long given to Canadian pilot Roy Brown, is still disputed; many historians think it came from Australian gunners on the ground.",
    },
    // 29
    {
        .questionText = "In a rotary engine, the type fitted to many First World War fighters...",
        .options = {
            "The propeller stays still while the cylinders spin",
            "The cylinders spin with the propeller around a fixed crankshaft",
            "There are no cylinders, only a spinning turbine",
        },
        .correctOption = 2,
        .explanation = "The whirling cylinders cooled themselves well, but the spinning engine acted as a big gyroscope: in steep turns the Sopwith Camel's nose rose when turning left and dropped when turning right. Castor oil was the usual lubricant.",
    },
    // 30
    {
        .questionText = "In January 1911 Eugene Ely made the first landing of an airplane on a ship. What stopped his Curtiss biplane?",
        .options = {
            "Hooks catching ropes stretched across the deck, weighted with sandbags",
            "Its propeller turned into reverse",
            "An anchor dropped onto the deck",
            "Sailors catching hold of its wings",
        },
        .correctOption = 1,
        .explanation = "The landing, on the armored cruiser USS Pennsylvania in San Francisco Bay, foreshadowed today's arresting wires. In November 1910 Ely had taken off from a platform on the cruiser USS Birmingham.",
    },
    // 31
    {
        .questionText = "The air flowing over the top of a wing and the air flowing beneath it reach the trailing edge at the same moment. True?",
        .options = {
            "Yes, the two streams must meet again at the trailing edge",
            "No, over a lifting wing the air above arrives first",
        },
        .correctOption = 2,
        .explanation = "The 'equal transit time' idea is a myth. Wind-tunnel smoke pulses show air over a lifting wing's upper surface moving faster and reaching the trailing edge first, with no need to rejoin its partner.",
    },
    // 32
    {
        .questionText = "Two identical gliders, one carrying water ballast, glide from the same height in still air, each at its best glide speed. The heavier one...",
        .options = {
            "Covers a much shorter distance",
            "Covers about the same distance, but flies faster",
        },
        .correctOption = 2,
        .explanation = "The best glide ratio is set by the lift-to-drag ratio, not by weight; extra weight only raises the speed at which it is flown. Sailplane pilots carry water ballast on strong days to fly faster between thermals.",
    },
    // 33
    {
        .questionText = "The angle of attack of a wing is the angle between...",
        .options = {
            "Its chord line and the relative wind",
            "The wing and the fuselage",
            "The nose and the horizon",
            "The pilot's expectations and reality",
        },
        .correctOption = 1,
        .explanation = "The relative wind is the airflow meeting the wing. Angle of attack is not pitch attitude (the nose against the horizon), nor the angle of incidence at which the wing is fixed to the fuselage.",
    },
    // 34
    {
        .questionText = "If an aircraft doubles its airspeed while its angle of attack and the air density stay the same, its wings produce...",
        .options = {
            "About four times as much lift",
            "Twice as much lift",
            "Half as much lift",
        },
        .correctOption = 1,
        .explanation = "Lift is proportional to air density, wing area, the lift coefficient and the square of the airspeed. Two squared is four, which is why a fast aircraft needs only a small angle of attack to stay up.",
    },
    // 35
    {
        .questionText = "In steady level flight, as airspeed increases, induced drag...",
        .options = {
            "Increases with the square of the speed",
            "Decreases",
            "Stays exactly the same",
            "Turns into thrust",
        },
        .correctOption = 2,
        .explanation = "At low speed the wing needs a high angle of attack and strong tip vortices form, so induced drag is highest when slow. It falls roughly as one over the speed squared, while parasite drag rises with the square of speed.",
    },
    // 36
    {
        .questionText = "Compared with a short, stubby wing of the same area, a long, slender wing of high aspect ratio has...",
        .options = {
            "Less induced drag",
            "More induced drag",
        },
        .correctOption = 1,
        .explanation = "Aspect ratio is the span squared divided by the wing area. Spreading the lift over a longer span weakens the tip vortices, which is why sailplanes have such long, slender wings.",
    },
    // 37
    {
        .questionText = "Wingtip vortices form because...",
        .options = {
            "Engine exhaust swirls back over the wings",
            "Higher-pressure air below the wing curls around the tip to the top",
            "The air gets dizzy going past the wing",
        },
        .correctOption = 2,
        .explanation = "The pressure difference that creates lift also pushes air around each tip from the lower surface to the upper one, forming trailing vortices. They cause induced drag and the wake turbulence behind aircraft.",
    },
    // 38
    {
        .questionText = "A symmetrical airfoil, with the same curve above and below, set at zero angle of attack produces...",
        .options = {
            "No lift",
            "Its maximum lift",
        },
        .correctOption = 1,
        .explanation = "With identical shapes on both sides, the flow and pressures above and below match, so there is no net lift. A cambered airfoil, by contrast, still produces some lift at zero angle of attack.",
    },
    // 39
    {
        .questionText = "A supersonic aircraft creates a sonic boom...",
        .options = {
            "Only at the moment it passes Mach 1",
            "Continuously, for as long as it flies faster than sound",
        },
        .correctOption = 2,
        .explanation = "Its shock waves travel with it as a cone. People on the ground hear the boom when the cone sweeps past them, not when the aircraft broke the sound barrier, so a whole strip along the flight path can hear it.",
    },
    // 40
    {
        .questionText = "An aircraft's Mach number is...",
        .options = {
            "Its speed in miles per hour divided by 100",
            "The height at which sound stops travelling",
            "The ratio of its speed to the local speed of sound",
        },
        .correctOption = 3,
        .explanation = "Mach 1 is the local speed of sound, about 661 knots or 340 metres per second at sea level in the standard atmosphere. The number is named after the Austrian physicist Ernst Mach.",
    },
    // 41
    {
        .questionText = "The speed of sound in the air depends mainly on the air's...",
        .options = {
            "Pressure",
            "Number of aircraft nearby",
            "Temperature",
            "Sense of humour",
        },
        .correctOption = 3,
        .explanation = "For air behaving as an ideal gas, the speed of sound depends on temperature alone and rises with the square root of the absolute temperature. It is therefore lower in the cold air at jet cruising levels.",
    },
    // 42
    {
        .questionText = "The Reynolds number of a flow compares...",
        .options = {
            "Lift with drag",
            "Inertial forces with viscous forces",
            "Pilots' flying hours with their excuses",
        },
        .correctOption = 2,
        .explanation = "Named after Osborne Reynolds, it combines speed, size, density and viscosity, and strongly affects how the boundary layer behaves. Small models at low Reynolds numbers can behave quite differently from full-size aircraft.",
    },
    // 43
    {
        .questionText = "Right at the surface of a wing, the air in the boundary layer...",
        .options = {
            "Is at rest relative to the surface",
            "Moves at the speed of sound",
            "Moves faster than the air further away",
            "Is absent, since air cannot touch metal",
        },
        .correctOption = 1,
        .explanation = "Viscosity stops air slipping over the skin, so its speed rises from zero at the surface to the full stream speed across a thin boundary layer. Ludwig Prandtl introduced the boundary layer idea in 1904.",
    },
    // 44
    {
        .questionText = "Compared with a laminar boundary layer, a turbulent one...",
        .options = {
            "Resists flow separation better, but causes more skin friction",
            "Causes less skin friction, but separates more easily",
            "Has no effect whatever on drag",
        },
        .correctOption = 1,
        .explanation = "Turbulent mixing brings fast air down to the surface, so the flow clings on longer against rising pressure but rubs harder. The dimples on a golf ball use this to shrink its wake and cut its total drag.",
    },
    // 45
    {
        .questionText = "Rows of small vortex generators on the upper surface of a wing...",
        .options = {
            "Generate electricity for the cabin",
            "Cancel the wingtip vortices",
            "Stir fast air into the boundary layer to delay flow separation",
            "Spin the aircraft for aerobatic displays",
        },
        .correctOption = 3,
        .explanation = "Each small vane sheds a vortex that mixes energetic outer air into the slow air near the skin. The flow then stays attached to higher angles of attack, often improving low-speed handling and control.",
    },
    // 46
    {
        .questionText = "An aeroplane flying within about one wingspan of the ground, in ground effect...",
        .options = {
            "Has less induced drag, so it may float a long way when landing",
            "Has more induced drag, so it drops suddenly onto the runway",
            "Is pulled down by the magnetism of the ground",
            "Loses all of its lift",
        },
        .correctOption = 1,
        .explanation = "The ground restricts the downwash and wingtip vortices, reducing induced drag. An aircraft can even lift off in ground effect at a speed too low to climb once it leaves it.",
    },
    // 47
    {
        .questionText = "In a level, coordinated turn at 60 degrees of bank, the load factor is...",
        .options = {
            "1 g",
            "1.5 g",
            "3 g",
            "2 g",
        },
        .correctOption = 4,
        .explanation = "In a level turn the load factor is one divided by the cosine of the bank angle. The cosine of 60 degrees is 0.5, so the wings must carry twice the aircraft's weight, and everyone aboard feels twice as heavy.",
    },
    // 48
    {
        .questionText = "An aircraft that stalls at 50 knots in wings-level flight is put into a level 60-degree banked turn. Its stall speed becomes...",
        .options = {
            "Still 50 knots",
            "Lower than 50 knots",
            "100 knots",
            "About 71 knots",
        },
        .correctOption = 4,
        .explanation = "Stall speed rises with the square root of the load factor. A 60-degree level turn means 2 g, and the square root of 2 is about 1.41, so 50 knots becomes about 71 knots.",
    },
    // 49
    {
        .questionText = "Moving an aeroplane's centre of gravity further forward, within its limits, makes it...",
        .options = {
            "Less stable in pitch",
            "More stable in pitch",
        },
        .correctOption = 2,
        .explanation = "With the centre of gravity further ahead of the neutral point, a pitch disturbance brings a stronger restoring moment. Too far aft, an aircraft can become unstable and hard to recover from a stall.",
    },
    // 50
    {
        .questionText = "Dihedral, the upward angle of the wings from root to tip, mainly improves...",
        .options = {
            "Stability in pitch",
            "Stability in roll",
            "Top speed",
            "Fuel economy",
        },
        .correctOption = 2,
        .explanation = "If a wing drops and the aircraft sideslips, dihedral makes the lower wing meet the air at a greater angle of attack. It gains lift, and the aircraft tends to roll back towards wings level.",
    },
    // 51
    {
        .questionText = "In terms of Newton's laws of motion, a wing produces lift by...",
        .options = {
            "Deflecting air downward and being pushed upward in reaction",
            "Pushing air upward and riding on top of it",
            "Trapping helium inside the wing",
            "Switching off gravity",
        },
        .correctOption = 1,
        .explanation = "Turning a large mass of air downward (the downwash) takes a force, and by Newton's third law the air pushes back up on the wing. This and the pressure picture from Bernoulli are two views of the same flow.",
    },
    // 52
    {
        .questionText = "Bernoulli's principle says that in a steady flow, where the air speeds up, its static pressure...",
        .options = {
            "Rises",
            "Falls",
            "Stays the same",
            "Turns into colour",
        },
        .correctOption = 2,
        .explanation = "In steady, incompressible flow without friction, static pressure plus dynamic pressure stays constant along a streamline, so faster air has lower pressure. Daniel Bernoulli published his work on fluids, Hydrodynamica, in 1738.",
    },
    // 53
    {
        .questionText = "Washout, a twist that reduces the angle of incidence towards the wingtips, is built into many wings so that...",
        .options = {
            "The tips stall before the roots",
            "The roots stall first, keeping the ailerons effective",
            "The wings can be folded for storage",
            "Rain washes off the wings more easily",
        },
        .correctOption = 2,
        .explanation = "With the tips at a lower angle of attack than the roots, the stall begins inboard and spreads outward. The ailerons near the tips keep working, and a sudden wing drop at the stall is less likely.",
    },
    // 54
    {
        .questionText = "Sweeping the wings of a jet airliner back mainly...",
        .options = {
            "Increases lift at low speeds",
            "Makes the wing stronger and lighter",
            "Gives more room for the passengers",
            "Delays the sharp rise in drag as speed nears Mach 1",
        },
        .correctOption = 4,
        .explanation = "Compressibility effects depend mainly on the part of the airflow at right angles to the leading edge, which sweep reduces, so shock waves form at a higher flight Mach number. The price is less lift at low speed.",
    },
    // 55
    {
        .questionText = "The 'area rule' of transonic aircraft design says to...",
        .options = {
            "Make the wing area as large as possible",
            "Keep the tail area equal to the wing area",
            "Make the total cross-sectional area change smoothly from nose to tail",
            "Measure the airfield before taking off",
        },
        .correctOption = 3,
        .explanation = "Richard Whitcomb of NACA showed in the early 1950s that transonic drag depends on how the total cross-section varies along the aircraft. Hence the narrowed 'wasp waist' of some jets where the wings join the fuselage.",
    },
    // 56
    {
        .questionText = "Flight at speeds above about Mach 5 is usually called...",
        .options = {
            "Transonic",
            "Subsonic",
            "Hypersonic",
        },
        .correctOption = 3,
        .explanation = "Roughly: subsonic below about Mach 0.8, transonic from about 0.8 to 1.2, with mixed subsonic and supersonic flow, supersonic above that, and hypersonic above about Mach 5, where heating becomes severe.",
    },
    // 57
    {
        .questionText = "In aerodynamic terms, a spin is...",
        .options = {
            "A steep spiral dive with the wing still flying normally",
            "Any turn with more than 45 degrees of bank",
            "A roll made deliberately with the ailerons",
            "An autorotation of an aircraft whose wing is stalled",
        },
        .correctOption = 4,
        .explanation = "In a spin the wing is stalled, one side more deeply than the other, so the aircraft rolls and yaws in a descending corkscrew. A spiral dive is not stalled, and its airspeed builds quickly.",
    },
    // 58
    {
        .questionText = "The winglets at the wingtips of many airliners are fitted mainly to...",
        .options = {
            "Reduce the induced drag caused by the tip vortices",
            "Keep birds off the wings",
            "Act as air brakes for landing",
            "Store extra fuel",
            "Let the wings flap on take-off",
        },
        .correctOption = 1,
        .explanation = "A winglet weakens the tip vortex, lowering induced drag and saving fuel. It gives part of the benefit of a longer span while adding little or nothing to the aircraft's width.",
    },
    // 59
    {
        .questionText = "In aircraft stability, Dutch roll is...",
        .options = {
            "A pastry served on airlines of the Netherlands",
            "A full 360-degree roll flown deliberately",
            "The slow pitch-and-height oscillation known as the phugoid",
            "A coupled oscillation in yaw and roll",
        },
        .correctOption = 4,
        .explanation = "It is most likely when roll stability is strong compared with directional stability, as with swept wings. Many jets have a yaw damper that moves the rudder automatically to suppress it.",
    },
    // 60
    {
        .questionText = "In fast forward flight, which blade of a helicopter's main rotor is at risk of stalling?",
        .options = {
            "The advancing blade, moving into the oncoming air",
            "Whichever blade is painted with stripes",
            "None, since rotor blades cannot stall",
            "The retreating blade, moving away from the oncoming air",
        },
        .correctOption = 4,
        .explanation = "The retreating blade meets air at its rotational speed minus the forward speed, so it needs a high angle of attack to lift its share. As speed rises it stalls first, a main limit on a helicopter's top speed.",
    },
    // 61
    {
        .questionText = "In June 1919 John Alcock and Arthur Whitten Brown made the first non-stop transatlantic flight in which aircraft?",
        .options = {
            "A Douglas DC-3",
            "A hot-air balloon fitted with oars",
            "A modified Vickers Vimy bomber",
        },
        .correctOption = 3,
        .explanation = "They flew from St John's, Newfoundland, to a bog near Clifden in Ireland, won the Daily Mail prize of 10,000 pounds, and were both knighted soon afterwards.",
    },
    // 62
    {
        .questionText = "Charles Lindbergh's solo non-stop flight from New York to Paris in May 1927 won him which prize?",
        .options = {
            "The Orteig Prize of 25,000 dollars",
            "The Schneider Trophy",
            "The Nobel Prize in Physics",
            "A lifetime supply of French cheese",
        },
        .correctOption = 1,
        .explanation = "Raymond Orteig offered the prize for the first non-stop flight between New York and Paris. Lindbergh flew the Ryan-built Spirit of St. Louis and landed at Le Bourget after more than 33 hours.",
    },
    // 63
    {
        .questionText = "In 1932 Amelia Earhart became the first woman to fly solo non-stop across which ocean?",
        .options = {
            "The Atlantic",
            "The Pacific",
        },
        .correctOption = 1,
        .explanation = "Flying a Lockheed Vega from Newfoundland, she landed in a field near Londonderry in Northern Ireland, five years after Lindbergh's flight. She vanished in 1937 while trying to reach Howland Island in the Pacific.",
    },
    // 64
    {
        .questionText = "On 14 October 1947 Chuck Yeager exceeded the speed of sound in level flight in which aircraft?",
        .options = {
            "The Lockheed SR-71 Blackbird",
            "The North American X-15",
            "The Bell X-1",
            "A Sopwith Camel in a very steep dive",
        },
        .correctOption = 3,
        .explanation = "The rocket-powered X-1, which he named Glamorous Glennis after his wife, was carried aloft under a B-29 bomber and dropped before its pilot lit the rocket engine.",
    },
    // 65
    {
        .questionText = "The shape of the Bell X-1's fuselage was modelled on...",
        .options = {
            "A dolphin",
            "A falling raindrop",
            "A .50-calibre machine gun bullet",
            "A rugby ball",
        },
        .correctOption = 3,
        .explanation = "Such bullets were known to fly stably at supersonic speeds, which mattered at a time when wind tunnels could give little reliable data near the speed of sound.",
    },
    // 66
    {
        .questionText = "The de Havilland Comet, which entered service with BOAC in 1952, was the world's first...",
        .options = {
            "Supersonic airliner",
            "Wide-body airliner",
            "Jet airliner in scheduled passenger service",
            "Airliner with an open-air upper deck",
        },
        .correctOption = 3,
        .explanation = "The Comet 1 was grounded after two fatal break-ups in 1954, traced to metal fatigue in the pressurised cabin. The lessons learned changed how later airliners were designed and tested.",
    },
    // 67
    {
        .questionText = "In August 1939 the German Heinkel He 178 became the first aircraft to fly on what kind of power?",
        .options = {
            "Rocket power",
            "Solar power",
            "Turbojet power",
            "Steam power",
        },
        .correctOption = 3,
        .explanation = "Its engine was designed by Hans von Ohain. In Britain, Frank Whittle had filed a patent for a turbojet in 1930, and his engine first flew in the Gloster E.28/39 in May 1941.",
    },
    // 68
    {
        .questionText = "The Messerschmitt Me 262 of the Second World War is remembered as the first...",
        .options = {
            "Helicopter to enter mass production",
            "Aircraft to fly non-stop around the world",
            "Jet-powered fighter to enter operational service",
        },
        .correctOption = 3,
        .explanation = "Powered by two Junkers Jumo 004 turbojets, it went into combat in 1944 and was much faster than the piston-engined fighters it met.",
    },
    // 69
    {
        .questionText = "Igor Sikorsky's VS-300, first flown in 1939, popularised which helicopter layout, still the most common today?",
        .options = {
            "Two rotors side by side on outrigger wings",
            "Two rotors in tandem, one fore and one aft",
            "A single main rotor with a small tail rotor",
            "Flapping wings driven by a stationary bicycle",
        },
        .correctOption = 3,
        .explanation = "Its descendant, the Sikorsky R-4, became the first helicopter to be built in large numbers, and served with American and British forces during the Second World War.",
    },
    // 70
    {
        .questionText = "In the autogiro, invented by the Spanish engineer Juan de la Cierva, what turns the rotor in normal flight?",
        .options = {
            "An engine driving it through a gearbox",
            "Air flowing up through it as the aircraft moves forward",
            "A clockwork spring wound up before take-off",
            "The pilot, pedalling furiously",
        },
        .correctOption = 2,
        .explanation = "The rotor is unpowered and spins by autorotation, while an ordinary propeller provides the thrust. Cierva's C.4 made the first successful autogiro flights in Spain in 1923.",
    },
    // 71
    {
        .questionText = "What is the correct order of the four strokes in a four-stroke piston aero engine?",
        .options = {
            "Intake, compression, power, exhaust",
            "Compression, intake, exhaust, power",
            "Power, intake, exhaust, compression",
            "Intake, power, compression, exhaust",
        },
        .correctOption = 1,
        .explanation = "It is often remembered as suck, squeeze, bang, blow. Each cylinder fires once every two turns of the crankshaft, and most light aircraft engines have two spark plugs per cylinder fed by two magnetos.",
    },
    // 72
    {
        .questionText = "Why does a single-row four-stroke radial engine usually have an odd number of cylinders?",
        .options = {
            "Mechanics consider odd numbers lucky",
            "So that firing alternate cylinders gives evenly spaced power strokes",
            "To make the engine heavier on one side",
            "Because even numbers of cylinders cannot fit around a crankcase",
        },
        .correctOption = 2,
        .explanation = "A nine-cylinder radial fires in the order 1, 3, 5, 7, 9, 2, 4, 6, 8, so every cylinder fires once in two crankshaft turns at even intervals. Radial engines are usually air-cooled.",
    },
    // 73
    {
        .questionText = "A turbocharger on a piston aero engine is driven by...",
        .options = {
            "A turbine spun by the engine's exhaust gases",
            "Gears from the crankshaft",
            "A hand crank turned by the co-pilot",
        },
        .correctOption = 1,
        .explanation = "It compresses the intake air so the engine keeps its power as the air thins with altitude. A geared supercharger does a similar job but takes its power from the crankshaft.",
    },
    // 74
    {
        .questionText = "Air passing through a simple turbojet meets its main sections in which order?",
        .options = {
            "Compressor, combustion chamber, turbine, exhaust nozzle",
            "Turbine, compressor, exhaust nozzle, combustion chamber",
            "Combustion chamber, turbine, compressor, exhaust nozzle",
            "Exhaust nozzle, turbine, combustion chamber, compressor",
        },
        .correctOption = 1,
        .explanation = "The turbine takes energy from the hot gas to drive the compressor through a shaft, and the remaining gas accelerates out of the nozzle to produce thrust.",
    },
    // 75
    {
        .questionText = "The bypass ratio of a turbofan engine compares...",
        .options = {
            "Fuel burned at take-off with fuel burned in cruise",
            "The speed of the fan with the speed of the turbine",
            "Forward thrust with reverse thrust",
            "Air going around the core with air going through the core",
        },
        .correctOption = 4,
        .explanation = "Airliner turbofans often have bypass ratios above 5 to 1. Most of their thrust comes from the big fan, which makes them quieter and more fuel-efficient than turbojets at subsonic speeds.",
    },
    // 76
    {
        .questionText = "A turboprop engine is...",
        .options = {
            "A piston engine with a turbocharger and a propeller",
            "A gas turbine that drives a propeller through a reduction gearbox",
            "A propeller placed in a jet's exhaust to slow it down",
        },
        .correctOption = 2,
        .explanation = "The turbine spins far too fast to drive a propeller directly, so a gearbox reduces the speed. Turboprops are efficient at lower speeds and heights, which suits regional airliners such as the ATR 72.",
    },
    // 77
    {
        .questionText = "The Bell UH-1 'Huey' helicopter, famous from the Vietnam War, was powered by what kind of engine?",
        .options = {
            "A steam engine",
            "A nine-cylinder radial piston engine",
            "A turboshaft gas turbine",
        },
        .correctOption = 3,
        .explanation = "A turboshaft delivers its power through a shaft to the rotors rather than as jet thrust. The Huey used a Lycoming T53, and its nickname came from its original designation, HU-1.",
    },
    // 78
    {
        .questionText = "An afterburner, or reheat, increases a jet engine's thrust by...",
        .options = {
            "Burning off excess oil from the bearings",
            "Spinning the compressor backwards",
            "Burning extra fuel in the exhaust behind the turbine",
            "Heating the passengers' meals at the same time",
        },
        .correctOption = 3,
        .explanation = "The exhaust still contains plenty of unused oxygen, so burning more fuel there gives a large boost in thrust at a heavy cost in fuel. Military jets use it for take-off and short bursts of speed.",
    },
    // 79
    {
        .questionText = "On a constant-speed propeller, what keeps the engine at the rpm the pilot has selected?",
        .options = {
            "The pilot moving the throttle every few seconds",
            "A governor that automatically adjusts the blade pitch",
            "A clutch that slips when the propeller spins too fast",
            "A friendly gremlin sitting in the spinner",
        },
        .correctOption = 2,
        .explanation = "As airspeed or power changes, the governor alters the blade angle to hold the rpm steady, letting the propeller work efficiently at take-off, in the climb and in cruise.",
    },
    // 80
    {
        .questionText = "Feathering the propeller of a failed engine on a twin-engined aircraft means...",
        .options = {
            "Turning the blades edge-on to the airflow to cut drag",
            "Setting the blades flat across the airflow as an air brake",
            "Removing the propeller in flight to save weight",
            "Gluing feathers to the blades for extra lift",
        },
        .correctOption = 1,
        .explanation = "A windmilling propeller creates a lot of drag. Once feathered it stops or nearly stops turning, which makes it much easier to keep flying on the remaining engine.",
    },
    // 81
    {
        .questionText = "Why is a propeller blade twisted along its length?",
        .options = {
            "To make it look more streamlined",
            "To stop it bending in flight",
            "Because the tips move faster than the roots",
        },
        .correctOption = 3,
        .explanation = "Each part of the blade travels a circle of different size in the same time, so the blade angle gets smaller towards the tip to keep the angle of attack roughly the same along the blade.",
    },
    // 82
    {
        .questionText = "Why does the Boeing 747 have its cockpit up in a hump above the main deck?",
        .options = {
            "So the nose of freighter versions could swing up for loading cargo",
            "To give the pilots a better view of the stars",
            "Because the engines are mounted under the cockpit",
            "So the pilots could use the main deck as a bedroom",
        },
        .correctOption = 1,
        .explanation = "Boeing expected the 747 to end up largely as a freighter, so the flight deck was set high to leave the nose free to open. It first flew in February 1969 and entered service with Pan Am in January 1970.",
    },
    // 83
    {
        .questionText = "Why could Concorde's nose be drooped for take-off and landing?",
        .options = {
            "To reduce drag at supersonic speed",
            "To help cool the engines",
            "To scoop up extra air for the cabin",
            "So the pilots could see the runway despite the steep nose-up attitude",
        },
        .correctOption = 4,
        .explanation = "Its delta wing needed a high angle of attack at low speed, which would have hidden the runway. For supersonic cruise at about Mach 2 the nose and visor were raised to give a streamlined shape.",
    },
    // 84
    {
        .questionText = "Which two airlines flew Concorde in regular service from 1976 until 2003?",
        .options = {
            "Pan Am and TWA",
            "Lufthansa and KLM",
            "Aeroflot and Air India",
            "British Airways and Air France",
        },
        .correctOption = 4,
        .explanation = "Concorde was built jointly by Britain and France. Both airlines began supersonic passenger services on 21 January 1976, and both retired their fleets in 2003.",
    },
    // 85
    {
        .questionText = "True or false: the Hughes H-4 Hercules flying boat, nicknamed the 'Spruce Goose', flew only once.",
        .options = {
            "True",
            "False",
        },
        .correctOption = 1,
        .explanation = "True. Howard Hughes flew it for about a mile over Long Beach harbour in California in November 1947. Despite the nickname it is built mostly of birch, and it is now on display in Oregon.",
    },
    // 86
    {
        .questionText = "In December 1986 the Rutan Voyager made the first flight around the world that was...",
        .options = {
            "Powered only by the sun",
            "Flown by a single pilot",
            "Non-stop and without refuelling",
        },
        .correctOption = 3,
        .explanation = "Dick Rutan and Jeana Yeager took off from Edwards Air Force Base in California and landed there just over nine days later. Most of the aircraft's take-off weight was fuel.",
    },
    // 87
    {
        .questionText = "True or false: the Gossamer Albatross, which crossed the English Channel in 1979, was powered by a small electric motor.",
        .options = {
            "True",
            "False",
        },
        .correctOption = 2,
        .explanation = "False. It was human-powered: its pilot, Bryan Allen, pedalled to drive the propeller through a chain. The crossing from England to France won a Kremer prize for human-powered flight.",
    },
    // 88
    {
        .questionText = "How does the Harrier jump jet take off and land vertically?",
        .options = {
            "With a helicopter rotor folded away inside the fuselage",
            "With rockets that are dropped after take-off",
            "With a separate lift engine mounted in the tail",
            "By swivelling four nozzles on its engine to point downwards",
        },
        .correctOption = 4,
        .explanation = "Its single Rolls-Royce Pegasus turbofan has four rotating nozzles, two for cool fan air and two for hot exhaust, so the pilot can direct the thrust from straight back to slightly forward of vertical.",
    },
    // 89
    {
        .questionText = "Who led the design of the Supermarine Spitfire?",
        .options = {
            "Frank Whittle",
            "Geoffrey de Havilland",
            "R. J. Mitchell",
            "Sydney Camm",
        },
        .correctOption = 3,
        .explanation = "Mitchell had earlier designed Supermarine's Schneider Trophy racing seaplanes. The Spitfire first flew in 1936 and is known for its elliptical wing. Sydney Camm designed the Hawker Hurricane.",
    },
    // 90
    {
        .questionText = "The Douglas DC-3 airliner, first flown in 1935, served in the Second World War in large numbers as the military...",
        .options = {
            "B-17 Flying Fortress",
            "C-47 Skytrain, known to the RAF as the Dakota",
            "P-51 Mustang",
            "F-86 Sabre",
        },
        .correctOption = 2,
        .explanation = "More than 10,000 were built in the United States, most of them military. It was one of the first airliners that could make a profit by carrying passengers alone, without relying on mail contracts.",
    },
    // 91
    {
        .questionText = "A transponder squawk of 7700 tells air traffic control that the aircraft...",
        .options = {
            "Has lost radio communication",
            "Is being subjected to unlawful interference",
            "Would like a cup of tea on arrival",
            "Is in an emergency",
        },
        .correctOption = 4,
        .explanation = "7700 is the general emergency code. Two other codes mark special cases: 7600 signals radio failure and 7500 signals unlawful interference, such as a hijacking.",
    },
    // 92
    {
        .questionText = "In the ICAO phonetic alphabet, the letter J is spoken as...",
        .options = {
            "Juliett",
            "Jumbo",
            "Jupiter",
            "Jackal",
            "Jigsaw",
        },
        .correctOption = 1,
        .explanation = "ICAO spells it Juliett, with a double t, so that French speakers do not treat the final t as silent. For a similar reason the letter A is spelled Alfa rather than Alpha.",
    },
    // 93
    {
        .questionText = "At the same airfield and pressure, how does the density altitude on a hot summer day compare with that on a cold winter day?",
        .options = {
            "It is lower, so the aircraft performs better",
            "It is higher, so the aircraft performs worse",
        },
        .correctOption = 2,
        .explanation = "Warm air is less dense, so the aircraft behaves as if it were higher: it needs more true airspeed for the same lift, a normally aspirated engine gives less power, the propeller less thrust, and the take-off run grows longer.",
    },
    // 94
    {
        .questionText = "By the 1 in 60 rule, an aircraft found 2 nautical miles off its planned track after flying 60 nautical miles has a track error of about...",
        .options = {
            "1 degree",
            "2 degrees",
            "30 degrees",
        },
        .correctOption = 2,
        .explanation = "The rule says 1 mile off track for every 60 miles flown is about 1 degree of error. It works because one radian is about 57.3 degrees, close enough to 60 for small angles.",
    },
    // 95
    {
        .questionText = "The angle between true north and magnetic north at a given place is called...",
        .options = {
            "Deviation",
            "Dip",
            "Precession",
            "Variation",
        },
        .correctOption = 4,
        .explanation = "Variation, also called declination, changes from place to place and slowly over the years. Charts show it with isogonic lines, which join places of equal variation.",
    },
    // 96
    {
        .questionText = "The deviation card mounted next to an aircraft's magnetic compass lists...",
        .options = {
            "The local magnetic variation along the route",
            "The radio frequencies of nearby airfields",
            "The pilot's favourite headings",
            "Corrections for errors caused by the aircraft's own magnetism",
        },
        .correctOption = 4,
        .explanation = "Metal parts and electrical equipment in the aircraft deflect the compass by an amount that changes with heading. A compass swing measures this deviation, and the card gives the heading to steer.",
    },
    // 97
    {
        .questionText = "The radial that a pilot reads from a VOR beacon is...",
        .options = {
            "The aircraft's distance from the beacon",
            "The beacon's broadcast frequency",
            "The angle of climb needed to reach the beacon",
            "The bearing from the beacon to the aircraft, normally magnetic",
        },
        .correctOption = 4,
        .explanation = "VOR stands for VHF omnidirectional range. The beacon transmits between 108 and 117.95 MHz, and the receiver compares the phase of two signals to find the radial the aircraft is on.",
    },
    // 98
    {
        .questionText = "A non-directional beacon (NDB) is used with which instrument in the aircraft?",
        .options = {
            "The vertical speed indicator",
            "The altimeter",
            "The automatic direction finder (ADF)",
            "The turn coordinator",
        },
        .correctOption = 3,
        .explanation = "The ADF needle points toward the NDB. NDBs transmit on low and medium frequencies, and the needle can be pulled aside by thunderstorms, by night effect and by refraction at coastlines.",
    },
    // 99
    {
        .questionText = "A GPS receiver works out its position by...",
        .options = {
            "Bouncing radar pulses off the ground below",
            "Timing radio signals from several satellites",
            "Measuring the strength of the Earth's magnetic field",
            "Asking the nearest air traffic controller",
        },
        .correctOption = 2,
        .explanation = "Each satellite broadcasts its position and a time from atomic clocks. With signals from at least four satellites, a receiver can solve for latitude, longitude, altitude and the error of its own clock.",
    },
    // 100
    {
        .questionText = "A great circle is any circle on the Earth's surface whose centre lies...",
        .options = {
            "At the North Pole",
            "On the equator",
            "At the observer's home airfield",
            "At the centre of the Earth",
        },
        .correctOption = 4,
        .explanation = "A great circle cuts the Earth into two equal halves, and its shorter arc gives the shortest route between two points. The equator and any meridian with its opposite meridian form great circles; other parallels do not.",
    },
    // 101
    {
        .questionText = "Navigating by dead reckoning means working out position from...",
        .options = {
            "Heading, airspeed, wind and time flown since a known position",
            "Sightings of the Sun and stars",
            "Signals from radio beacons only",
            "Asking people on the ground by waving",
        },
        .correctOption = 1,
        .explanation = "The pilot applies the forecast wind to heading and true airspeed, often on a flight computer such as the E6B, to find track and groundspeed, then checks the result against landmarks along the way.",
    },
    // 102
    {
        .questionText = "The wind blows from the left of an aircraft's planned track. To stay on track, the pilot should point the nose...",
        .options = {
            "Slightly left, into the wind",
            "Slightly right, away from the wind",
            "Straight along the track",
        },
        .correctOption = 1,
        .explanation = "Turning into the wind by a wind correction angle cancels the drift. The aircraft then flies slightly crabwise, but its track over the ground matches the planned one.",
    },
    // 103
    {
        .questionText = "Ahead of an approaching warm front, the first clouds a pilot usually sees are...",
        .options = {
            "Low stratus and fog",
            "Towering cumulonimbus",
            "High cirrus, thickening to cirrostratus and then altostratus",
            "Clouds shaped like arrows pointing at the front",
        },
        .correctOption = 3,
        .explanation = "Warm air rises slowly up the gentle slope of the colder air, so cloud can appear many hundreds of kilometres ahead. The base then lowers to nimbostratus, with steady rain or snow ahead of the surface front.",
    },
    // 104
    {
        .questionText = "The passage of a cold front over an airfield is usually marked by...",
        .options = {
            "A steady fall in pressure that goes on for days",
            "A wind shift, a drop in temperature and often showers or thunderstorms",
            "A sudden warm spell with thick fog",
            "No measurable change in anything",
        },
        .correctOption = 2,
        .explanation = "The denser cold air undercuts the warm air and lifts it steeply, so cloud and rain are packed into a narrow band. After the front passes, pressure usually rises and visibility usually improves.",
    },
    // 105
    {
        .questionText = "Freezing rain at the surface is usually a sign that, higher up, there is...",
        .options = {
            "A layer of air that is above freezing",
            "Air colder than minus 40 degrees C all the way up",
            "A volcano erupting somewhere nearby",
            "Nothing at all, as the sky must be clear",
        },
        .correctOption = 1,
        .explanation = "Typically snow melts into rain in the warm layer, then falls through colder air near the ground, becomes supercooled and freezes on whatever it strikes. It can coat an aircraft in clear ice very quickly.",
    },
    // 106
    {
        .questionText = "Clear ice, the dense and glassy kind that forms on an airframe, comes mostly from...",
        .options = {
            "Dry snowflakes at minus 40 degrees C",
            "Sunshine on a frosty morning",
            "Hailstones bouncing off the wings",
            "Large supercooled droplets that spread out before freezing",
        },
        .correctOption = 4,
        .explanation = "Supercooled droplets stay liquid below 0 degrees C until they strike something. Large ones freeze slowly, flowing back before they set, while small ones freeze at once into opaque, brittle rime ice.",
    },
    // 107
    {
        .questionText = "The three stages in the life of a single-cell thunderstorm are...",
        .options = {
            "Cumulus, mature and dissipating",
            "Cirrus, stratus and nimbus",
            "Rumbling, grumbling and sulking",
        },
        .correctOption = 1,
        .explanation = "Updrafts dominate the cumulus stage. The mature stage begins when rain starts to fall and downdrafts appear beside the updrafts, and it brings the worst hazards. In the dissipating stage downdrafts take over.",
    },
    // 108
    {
        .questionText = "Radiation fog most often forms...",
        .options = {
            "On clear nights with light winds, over land",
            "When warm, moist air flows over a cold sea",
            "In strong winds over the open ocean",
            "At noon on a hot, dry day",
        },
        .correctOption = 1,
        .explanation = "With no cloud to hold the heat in, the ground cools by radiation and chills the air next to it to its dew point. A breeze of a few knots can deepen the fog, but a stronger wind usually prevents it.",
    },
    // 109
    {
        .questionText = "In the International Standard Atmosphere, the temperature and pressure at mean sea level are...",
        .options = {
            "0 degrees C and 1000 hPa",
            "20 degrees C and 1020 hPa",
            "30 degrees C and 950 hPa",
            "15 degrees C and 1013.25 hPa",
        },
        .correctOption = 4,
        .explanation = "The ISA has temperature falling by 6.5 degrees C per kilometre, about 2 degrees per 1000 feet, up to the tropopause at 11 km. Above that it stays at minus 56.5 degrees C up to 20 km.",
    },
    // 110
    {
        .questionText = "With the local QNH set on its subscale, an altimeter on the ground at an airfield reads...",
        .options = {
            "Zero",
            "The height of the control tower",
            "The airfield's elevation above mean sea level",
            "Whatever the pilot had for breakfast",
        },
        .correctOption = 3,
        .explanation = "QNH is the setting that makes the altimeter show altitude above mean sea level. QFE makes it read zero on the airfield, and 1013 hPa or 29.92 inHg gives pressure altitude, used for flight levels.",
    },
    // 111
    {
        .questionText = "An aircraft flies from an area of high pressure into one of low pressure without resetting the altimeter. The aircraft is...",
        .options = {
            "Higher than the altimeter shows",
            "Exactly at the altitude the altimeter shows",
            "Lower than the altimeter shows",
            "Upside down",
        },
        .correctOption = 3,
        .explanation = "With the subscale unchanged, the altimeter follows a constant pressure level, which lies lower over the low. Near sea level the error is about 30 feet per hPa. Pilots remember it as 'high to low, look out below'.",
    },
    // 112
    {
        .questionText = "The pitot tube's inlet and drain hole both ice up, but the static ports stay clear. As the aircraft climbs, the airspeed indicator will...",
        .options = {
            "Show an airspeed that falls as it climbs",
            "Show an airspeed that rises as it climbs, like an altimeter",
        },
        .correctOption = 2,
        .explanation = "The trapped pitot pressure stays fixed while static pressure falls with height, so the difference the instrument measures grows. This misleading reading has contributed to fatal accidents.",
    },
    // 113
    {
        .questionText = "On an airspeed indicator, the white arc marks...",
        .options = {
            "The normal operating range",
            "The range in which the flaps may be extended",
            "The never-exceed speed",
            "The range for use in smooth air only",
        },
        .correctOption = 2,
        .explanation = "The bottom of the white arc is the stalling speed in the landing configuration, and its top is the maximum flap extended speed. The green arc is the normal operating range.",
    },
    // 114
    {
        .questionText = "If the static ports become completely blocked in flight, the altimeter will...",
        .options = {
            "Spin round and round",
            "Drop to zero",
            "Freeze at the altitude where the blockage occurred",
            "Start showing the airspeed instead",
        },
        .correctOption = 3,
        .explanation = "The altimeter senses only static pressure, so when that pressure is trapped it cannot change, and the vertical speed indicator stays at zero too. Many aircraft have an alternate static source for this case.",
    },
    // 115
    {
        .questionText = "A mechanical attitude indicator keeps its idea of which way is level by using...",
        .options = {
            "A magnetic compass needle",
            "A gyroscope spinning with its axis vertical",
            "A radio signal from the nearest airport",
            "A tiny camera pointed at the horizon",
            "A trained pigeon",
        },
        .correctOption = 2,
        .explanation = "A spinning gyroscope's rigidity in space keeps it pointing the same way while the aircraft moves around it. In many light aircraft it is driven by air drawn through the instrument by a vacuum pump.",
    },
    // 116
    {
        .questionText = "A conventional vertical speed indicator works out the rate of climb or descent from...",
        .options = {
            "The pitot pressure alone",
            "The engine's manifold pressure",
            "How fast static pressure changes, sensed through a calibrated leak",
            "The temperature of the outside air",
            "The pilot's heart rate",
        },
        .correctOption = 3,
        .explanation = "A capsule fed directly with static pressure sits in a case fed through a narrow restriction. While the aircraft climbs or descends the two pressures differ, and the difference shows the rate, lagging a few seconds behind.",
    },
    // 117
    {
        .questionText = "In the Northern Hemisphere, accelerating on a heading of east or west makes a magnetic compass...",
        .options = {
            "Show an apparent turn toward the south",
            "Stick on its present reading",
            "Spin freely in its bowl",
            "Show an apparent turn toward the north",
        },
        .correctOption = 4,
        .explanation = "Magnetic dip and the compass's pendulous mounting cause the error. The memory aid ANDS stands for 'accelerate north, decelerate south'. In the Southern Hemisphere the error is reversed.",
    },
    // 118
    {
        .questionText = "Two aircraft are approaching each other head-on. Under the rules of the air, each pilot should...",
        .options = {
            "Alter heading to the right",
            "Alter heading to the left",
            "Climb as steeply as possible",
            "Hold course, because the faster aircraft must give way",
            "Toss a coin over the radio",
        },
        .correctOption = 1,
        .explanation = "Both turning right makes them pass left side to left side, as ships do. When two aircraft of the same kind converge at about the same height, the one that has the other on its right gives way.",
    },
    // 119
    {
        .questionText = "Unless a chart or controller says otherwise, a standard aerodrome traffic circuit is flown with turns to the...",
        .options = {
            "Right",
            "Left",
        },
        .correctOption = 2,
        .explanation = "Standard circuits are left-hand, which gives a pilot in the left seat a clear view of the runway in the turns. Right-hand circuits are used where terrain, noise or other traffic call for them, and are published.",
    },
    // 120
    {
        .questionText = "A spoken radio distress call, used when an aircraft is in grave and imminent danger, begins with...",
        .options = {
            "Pan-pan, spoken three times",
            "Securite, spoken three times",
            "Mayday, spoken three times",
        },
        .correctOption = 3,
        .explanation = "Mayday is generally traced to the French 'm'aider', meaning 'help me'. Pan-pan is the urgency signal, for a serious problem that needs no immediate help, and at sea Securite introduces safety messages.",
    },
    // 121
    {
        .questionText = "In radio procedure, the reply 'Wilco' means...",
        .options = {
            "I understand your message and will comply with it",
            "Please repeat your last message",
            "I am changing to another frequency",
            "My radio has failed",
            "Wild coyote sighted near the runway",
        },
        .correctOption = 1,
        .explanation = "'Wilco' is short for 'will comply'. 'Roger' means only that the last transmission has been received, so saying 'Roger, Wilco' is redundant.",
    },
}};
// clang-format on

}  // namespace zq
