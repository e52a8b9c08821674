"""The music. score.py explains the notation."""
from sound.score import Backing, Drum, Lead, Piece

# General MIDI programs and percussion notes.
PIANO, HONKY_TONK, ELECTRIC_PIANO, CLAVINET, CELESTA, MUSIC_BOX, VIBES, MARIMBA = 0, 3, 4, 7, 8, 10, 11, 12
ORGAN, HARMONIUM, ACCORDION, GUITAR, STEEL_GUITAR, JAZZ_GUITAR, CLEAN_GUITAR = 16, 20, 21, 24, 25, 26, 27
DOUBLE_BASS, BASS_GUITAR, SYNTH_BASS, VIOLIN, CELLO, PIZZICATO, HARP = 32, 33, 38, 40, 42, 45, 46
STRINGS, SLOW_STRINGS, CHOIR, TRUMPET, TUBA, MUTED_TRUMPET, HORN, BRASS = 48, 49, 53, 56, 58, 59, 60, 61
SAXOPHONE, OBOE, BASSOON, CLARINET, FLUTE, SQUARE_WAVE, SAW_WAVE, WARM_PAD, BANJO = 65, 68, 70, 71, 73, 80, 81, 89, 105
KICK, RIM, SNARE, CLAP, HI_HAT, RIDE, TAMBOURINE, CONGA, MARACAS = 36, 37, 38, 39, 42, 51, 54, 63, 70


def pad(program=SLOW_STRINGS, enters=1, velocity=46):
    return Backing(program, "x", 55, velocity, enters)


def rippling(program, pattern, velocity=54, floor=43):
    return Backing(program, pattern, floor, velocity, ring=4)


def bass(program, pattern, velocity=70, enters=0):
    return Backing(program, pattern, 33 if program != CELLO else 38, velocity, enters)


# The valley's tune: a waltz that climbs, looks about, and comes home.
VALLEY = {
    "A": ("1 4 1 5 6 4 5 1",
          "3 - - 5 6 5 | 1' - 6 | 5 - - 3 2 1 | 2 - - | 3 - - 5 6 7 | 1' - 2' | 7 - - 6 5 2 | 1 - -"),
    "B": ("6 3 4 1 2 6 4 5", "3' - 1' | 7 - 5 | 6 - - 7 1' 6 | 5 - 3 | 4 - - 5 6 2' | 1' - 6 | 4 6 1' | 2' - -"),
}
PIMS_TUNE = {
    "A": ("1 6 2 5 1 4 5 1", "1 . 3 5 6 5 3 . | 1' - 6 . | 4 . 2 4 6 - 4 . | 5 - - . | 1 . 3 5 6 5 1' . | "
                             "6 - 4 6 | 5 . 4 2 7, - 2 . | 1 - - ."),
    "B": ("4 1 2M 5", "6 . 6 7 1' - 6 . | 5 - 3 . | 2 . #4 6 2' - 1' . | 7 6 5 ."),
}

FRONT_END = Piece("D major", 84, 3, (Lead(PIANO, 0, 70), Lead(CLARINET, 0, 66), Lead(CELESTA, 1, 70),
                                     Lead(CELLO, -1, 68)),
                  (rippling(PIANO, "1 5 8 10 8 5", 44), pad(velocity=42)), VALLEY, "ABABA")
ENDING = Piece("F major", 76, 3, (Lead(OBOE, 0, 72), Lead(STRINGS, 0, 80), Lead(FLUTE, 0, 78)),
               (rippling(HARP, "1 5 8 10 12 10", 62, 41), pad(enters=0, velocity=52), bass(CELLO, "1", 56, 1)), VALLEY)
CREDITS = Piece("G major", 116, 3, (Lead(ACCORDION), Lead(CLARINET), Lead(VIOLIN), Lead(FLUTE), Lead(STRINGS)),
                (bass(DOUBLE_BASS, "1 . ."), Backing(GUITAR, ". x x", 55), rippling(HARP, "1 5 8 10 8 5", 46),
                 pad(enters=2)),
                VALLEY, "AABBA")
OPENING = Piece("D minor", 72, 3, (Lead(MUSIC_BOX, 1, 66),), (rippling(HARP, "1 5 8", 50), pad(enters=0)),
                {"A": VALLEY["A"]}, "A")

# The evening programme: small groups, played softly.
SOUNDTRACK = {
    "distantVoices": Piece("E dorian", 66, 4, (Lead(CHOIR, 0, 70), Lead(FLUTE, 0, 66)),
                           (rippling(HARP, "1 5 8 10 . 8 5 ."), pad(WARM_PAD, 0)), {
        "A": ("1 4 1 7", "5 - - 3 | 4 - 6 - | 5 - 3 1 | 2 - - -"),
        "B": ("3 7 4 1", "7 - 5 7 | 2' - 7 - | 1' - 6 4 | 5 - - -")}, "ABAB"),
    "emptiness": Piece("A minor", 58, 4, (Lead(PIANO, 1, 58),), (rippling(PIANO, "1 . 5 10", 42), pad(WARM_PAD)), {
        "A": ("1 6 4 5", ". 5 3 - | . 3 1 - | . 1 4 6 | 5 - - -"),
        "B": ("6 3 4 1", "1' - 7 6 | 5 - - 3 | 4 - 3 2 | 1 - - -")}, "AAB"),
    "pimsGuitar": Piece("G major", 92, 4, (Lead(GUITAR, 0, 88),),
                        (rippling(STEEL_GUITAR, "1 8 5 10 1 8 5 10", 46, 40), bass(DOUBLE_BASS, "1 . 5 .", 60, 1)), {
        "A": ("1 3 4 1 2 6 5 1",
              "5 - 3 5 | 7 - 5 - | 6 - - 5 4 - 1 - | 3 - - . | 2 - 4 6 | 1' - 6 3 | 2 - - 3 2 - 7, - | 1 - - ."),
        "B": ("6 4 2 5", "6 - 1' 7 | 6 - 4 - | 4 - - 3 2 - 6 - | 5 - - .")}),
    "pimsTheme": Piece("F major", 104, 4, (Lead(BASSOON, -1, 88), Lead(CLARINET)),
                       (bass(PIZZICATO, "1 . 5 .", 78), Backing(PIZZICATO, ". x . x", 57, 56)), PIMS_TUNE, "AABA", 0.1),
    "pimsPiano": Piece("Eb major", 78, 4, (Lead(PIANO, 0, 72), Lead(PIANO, 1, 62)),
                       (rippling(PIANO, "1 5 8 10 12 10 8 5", 42, 39),), PIMS_TUNE),
    "neverAgain": Piece("D minor", 96, 3, (Lead(ACCORDION, 0, 74), Lead(VIOLIN, 0, 74)),
                        (bass(DOUBLE_BASS, "1 . ."), Backing(GUITAR, ". x x", 53, 50)), {
        "A": ("1 1 4 4 7 3 5M 1", "5 - 3 | 1 3 5 | 6 - - | 4 5 6 | 7 - 4 | 5 - 3 | 2 - #7, | 1 - -"),
        "B": ("6 3 4 1 6 3 4 5M", "1' - 6 | 7 - 5 | 6 5 4 | 5 - - | 3' - 1' | 7 1' 7 | 6 - 4 | 5 - -")}),
    "piani": Piece("C lydian", 88, 3, (Lead(PIANO, 1, 62), Lead(ELECTRIC_PIANO, 1, 66)),
                   (rippling(PIANO, "1 5 10 5 12 5", 44), Backing(ELECTRIC_PIANO, ". x -", 60, 40, 1)), {
        "A": ("1 2 1 2 6 3 2 1", "3 - 5 | 4 - 2 | 3 5 7 | 6 - - | 1' - 6 | 7 5 3 | 4 - 6 | 5 - -"),
        "B": ("5 6 2 1", "2' - 7 | 1' - 3 | 2 4 6 | 5 - 3")}, "ABAB"),
    "strings": Piece("Bb major", 60, 4, (Lead(STRINGS, 1, 74), Lead(CELLO, 0, 78)),
                     (pad(enters=0), bass(CELLO, "1", 56)), {
        "A": ("1 5 6 4", "3 - 4 3 | 2 - 5, - | 1 - 3 5 | 6 - - -"),
        "B": ("2 6 5 1", "4 - 6 4 | 3 - 1 - | 2 - 5 7, | 1 - - -")}, "ABAB"),
    "torturedSouls": Piece("C minor", 72, 4, (Lead(CELLO, -1, 84), Lead(OBOE, 0, 72)),
                           (Backing(HARMONIUM, "x", 55, 40), bass(PIZZICATO, "1 . . 5", 70)), {
        "A": ("1 4 5M 1", "1' - - 5 | 6 - 5 4 | 5 - 2 4 | 3 - - ."),
        "B": ("6 4 2 5M", "3' - 2' 1' | 1' - 6 4 | 4 - 6 2' | #7 - 5 .")}, "AABA"),
    "remaining": Piece("A major", 70, 4, (Lead(HORN, 0, 76), Lead(PIANO, 1, 64)),
                       (rippling(GUITAR, "1 5 10 5 8 5 10 5", 52, 40), pad()), {
        "A": ("1 4 6 5", "5, - 1 3 | 4 - - 3 | 3 - 1 6, | 2 - - -"),
        "B": ("4 1 5 1", "6 - 5 4 | 3 - 5 3 | 2 - 5, 2 | 1 - - -")}, "ABAB"),
    "pieces": Piece("E minor", 100, 4, (Lead(VIBES, 0, 80), Lead(CELESTA, 1, 70)),
                    (Backing(MARIMBA, "1 5 8 1 5 8 10 8", 48, 56), bass(DOUBLE_BASS, "1 - - 5", 62, 1)), {
        "A": ("1 6 3 7", "5 - . 3 5 - 1' - | 6 - 3 . | 7 - . 5 3 - 5 - | 4 - 2 ."),
        "B": ("4 1 6 5", "4 6 1' - | . 5 3 - | 1 3 6 - | 5 - - .")}, "AABAB"),
    "steps": Piece("G dorian", 108, 4, (Lead(PIZZICATO, 0, 92), Lead(CLARINET, 0, 72)),
                   (bass(DOUBLE_BASS, "1 3 5 3", 68), Backing(VIBES, ". x . .", 55, 44, 1)), {
        "A": ("1 1 4 1", "1 . 2 . 3 . 5 4 | 3 . 1 . | 4 . 5 . 6 . 1' 6 | 5 - . ."),
        "B": ("3 4 7 5", "7 . 5 3 | 6 . 4 1 | 2 . 4 . 7 . 6 4 | 5 - . .")}, "AABABA", 0.14),
    "radioSignal": Piece("B minor", 80, 4, (Lead(ELECTRIC_PIANO, 1, 70), Lead(FLUTE, 1, 60)),
                         (Backing(CELESTA, "8 8 . 8 - . 12 .", 60, 42), pad(WARM_PAD, 0, 54),
                          bass(BASS_GUITAR, "1", 56, 1)), {
        "A": ("1 67 3 7", "1 - 5 - | 5 - 3 - | 3 - 7 - | 4 - - -"),
        "B": ("47 1 67 5", "6 - 4 3 | 5 - 1 - | 3 - 5 6 | 5 - - -")}, "ABAB"),
    "hollowmere": Piece("D major", 92, 3, (Lead(FLUTE, 1, 68), Lead(VIOLIN, 0, 76), Lead(PIANO, 1, 70)),
                        (rippling(GUITAR, "1 5 8 10 8 5", 56, 40), pad()), VALLEY),
}

# The dance band, on old records.
DANCE_BAND = {
    "buriedTreasure": Piece("Bb major", 148, 4, (Lead(MUTED_TRUMPET, 1), Lead(CLARINET, 1), Lead(HONKY_TONK, 1)),
                            (bass(TUBA, "1 . 5 ."), Backing(BANJO, "x x x x", 55, 46), Drum(RIM, ". x . x", 44)), {
        "A": ("1 1 6M7 6M7 2M7 57 1 57", "3 - 5 3 . 1 - . | 6, 1 - 5, - - . . | 3 - 5 3 . #1 - . | 6, - - . | "
                                         "2 - #4 6 - #4 2 . | 5 - 4 2 - 7, 5, . | 1 3 - 1 - - . . | . . 5, 7,"),
        "B": ("4 4m 1 6M7 2M7 2M7 57 57", "6 - 4 1 | b6 - 4 1 | 5 3 - 1 - 3 5 . | 6 - - . | "
                                          "6 - #4 2 | 6 #4 - 2 - - . . | 5 4 2 7, | 5, - - .")}, "AABA", 0.16),
    "otherWoman": Piece("Eb major", 84, 4, (Lead(SAXOPHONE), Lead(STRINGS, 0, 88)),
                        (bass(DOUBLE_BASS, "1 - 5 -"), Backing(JAZZ_GUITAR, "x x x x", 53, 44),
                         Drum(RIDE, "x . x o x . x o", 32)), {
        "A": ("17 67 27 57 37 6M7 57 1", "7 - - 5 3 - 5 - | 6 - - . | 1' - - 6 4 - 6 - | 5 - - . | "
                                         "7 - 2' 7 | 6 - 5 3 | 4 - - 2 7, - 2 - | 1 - - ."),
        "B": ("47 4m 37 57", "3' - 1' 6 | 1' - b6 4 | 5 - 7 2' | 2' - - .")}, swing=0.16),
    "hypocrisy": Piece("A minor", 118, 4, (Lead(ACCORDION, 1), Lead(VIOLIN, 1)),
                       (bass(DOUBLE_BASS, "1 - . 5 8 . 5 .", 78), Backing(PIANO, "x . . x x . x .", 55, 54)), {
        "A": ("1 5M7 5M7 1 4 1 5M7 1", "5 - . 6 5 . 3 . | 4 - 2 . | 4 - . 5 4 . 2 . | 3 - 1 . | "
                                       "4 - . 5 6 . 1' . | 5 - 3 1 | 2 . 4 . 2 . #7, . | 1 . 1 ."),
        "B": ("7 3 6 5M", "7 - - 6 5 4 2 4 | 5 - 3 . | 6 - - 5 3 1 3 6 | 5 . 5 .")}, "ABABA"),
}

BACKBEAT = (Drum(KICK, "x . . o x . . .", 74), Drum(SNARE, ". x . x", 62), Drum(HI_HAT, "x o x o x o x o", 50))
DISCO = (Drum(KICK, "x x x x", 78), Drum(CLAP, ". x . x", 54, 1), Drum(HI_HAT, "o x o x o x o x", 58))
BOSSA = (Drum(KICK, "x . . o x . . o", 54), Drum(RIM, "x . . x . . x .", 52), Drum(MARACAS, "x o o x o o x o", 44))

# The pop station, as it sounded in 1979.
POP = {
    "standingCharge": Piece("A dorian", 118, 4, (Lead(STRINGS, 1, 92), Lead(BRASS, 1)),
                            (bass(BASS_GUITAR, "1 8 1 8 1 8 5 8", 80), Backing(CLEAN_GUITAR, ". x . x . . x .", 60, 52),
                             *DISCO), {
        "A": ("17 47 17 47", "5 - - 7 - - 5 4 | 6 - 4 . | 3 - - 5 - - 3 1 | 4 - - ."),
        "B": ("37 27 17 57", "7 - 2' 7 | 6 - 1' 6 | 5 7 - 5 - 3 1 3 | 5 - - .")}, "AABABB"),
    "nightRate": Piece("E minor", 112, 4, (Lead(SQUARE_WAVE, 0, 62), Lead(SAW_WAVE, 0, 62)),
                       (bass(SYNTH_BASS, "1 1 1 1 1 1 8 1", 68), pad(WARM_PAD, 0, 60), *BACKBEAT), {
        "A": ("1 1 6 7", "1 - 5 - . 4 3 4 | 5 - - . | 6 - 3 - . 1 3 6 | 4 - 2 ."),
        "B": ("3 7 4 5", "7 - 5 7 | 2' - 7 4 | 1' - - 6 - - 4 6 | 5 - - .")}, "AABABB"),
    "estimatedReading": Piece("F major", 126, 4, (Lead(FLUTE), Lead(VIBES)),
                              (bass(DOUBLE_BASS, "1 - - 5 5 - - 1"), Backing(GUITAR, "x - . x - . x -", 53, 54),
                               *BOSSA), {
        "A": ("17 17 27 57 37 67 57 17", "7 - - 5 - - 3 5 | 7 - - . | 1' - - 6 - - 4 6 | 5 - - . | "
                                         "2' - - 7 - - 5 7 | 6 - 3 5 | 4 - - 2 - - 7, 2 | 3 - - ."),
        "B": ("47 37 27 57", "3' - 1' 6 | 2' - 7 5 | 1' - 6 4 | 2 - - .")}, "ABAB"),
    "rubberBoots": Piece("E mixolydian", 102, 4, (Lead(CLAVINET, 0, 92), Lead(SAXOPHONE)),
                         (bass(BASS_GUITAR, "1 - . 1 . 5 8 5", 84), Backing(ORGAN, ". . x . . x . .", 57, 50),
                          *BACKBEAT,
                          Drum(CONGA, ". . o x . . x o", 50, 1)), {
        "A": ("17 17 4 17", "1 . 1 3 . 5 7 5 | . 3 5 . 3 1 . . | 4 . 4 6 . 1' 6 4 | 5 . 3 1 - . . ."),
        "B": ("7 4 7 57", "7 - . 7 2' - 7 . | 6 - 4 . | 4 - . 4 7 - 2' . | 2' - 5 .")}, "AABAB", 0.06),
    "lastBusHome": Piece("C major", 76, 4, (Lead(ELECTRIC_PIANO, 1, 80), Lead(SAXOPHONE, 0, 80)),
                         (bass(BASS_GUITAR, "1 - - 1 5 - - ."), Backing(ELECTRIC_PIANO, "x x x x", 53, 48), pad(),
                          *BACKBEAT), {
        "A": ("17 37 47 5", ". 3 3 5 7 - 5 - | 5 - - 3 2 - . . | . 1 1 3 6 - 5 4 | 2 - - ."),
        "B": ("67 27 57 1", "1' - - 7 6 - 3 - | 4 - 6 1' | 7 - - 6 5 - 2 - | 3 - - .")}, "ABAB"),
    "fortyFeet": Piece("D major", 144, 4, (Lead(CLEAN_GUITAR, 0, 100), Lead(ORGAN, 0, 76)),
                       (bass(BASS_GUITAR, "1 1 1 1 5 5 1 1", 78), Backing(STEEL_GUITAR, "x . x x . x x .", 52, 50),
                        *BACKBEAT,
                        Drum(TAMBOURINE, ". x . x", 52, 2)), {
        "A": ("1 1 4 5 1 6 5 1", "5 5 . 3 5 - 1' - | 5 - . . | 6 6 . 4 6 - 1' - | 7 - 5 . | "
                                 "5 5 . 3 5 - 3' - | 1' - 6 . | 7 - 5 2 | 1 - - ."),
        "B": ("4 5 3 6 2 2 5 5", "4 - 6 - | 7 - 2' - | 3' - 7 5 | 6 - - . | 6 - 4 2 | 6 - 4 6 | 5 - 7 - | 2' - - .")},
        "ABAB"),
    "pilotLight": Piece("G minor", 80, 4, (Lead(ACCORDION, 0, 76), Lead(TRUMPET, 0, 74)),
                        (bass(BASS_GUITAR, "1 . 1 3 5 . 3 .", 86), Backing(CLEAN_GUITAR, ". x . x . x . x", 60, 54),
                         Drum(KICK, ". x . x", 72), Drum(RIM, ". x . x"), Drum(HI_HAT, "x o x o x o x o", 44)), {
        "A": ("1 4 1 5", "5 - . 3 1 - 3 . | 4 - - . | 5 - . 7 1' - 5 . | 2 - - ."),
        "B": ("6 7 4 1", "6 - 1' 6 | 7 - 4 . | 4 - . 6 4 - 3 2 | 1 - - .")}, "AABA", 0.12),
}

NEWS_SIGNATURE = Piece("C major", 132, 4, (Lead(BRASS, 0, 96),),
                       (Backing(STRINGS, "x . x x x . x .", 55, 72), bass(TUBA, "1 5")),
                       {"A": ("1 5", "1 . 1 5 3 - 1' - | 7 5 2' -")}, "A")
INTERVAL_SIGNAL = Piece("A minor", 120, 3, (Lead(MUSIC_BOX, 1, 96),), (), {"A": ("1 1", "5 1' 3 | 4 2 5")}, "A")
