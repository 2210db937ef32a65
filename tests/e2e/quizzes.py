"""What each program must show, written out by hand from the design, and a small model
of the scoring rules to predict the tally and the grade of any sequence of actions."""

import re

RED, GREEN, BLUE, YELLOW, PURPLE, NAVY = "#FF0000", "#008000", "#0000FF", "#FFFF00", "#800080", "#000080"
SKY_BLUE, WHITE = "#A6CAF0", "#FFFFFF"


def spoken(text):
    """What a screen reader is given for a shown text: a space after its leading number or letter."""
    return re.sub(r"^(\d+\.|[^\W\d_]\))(?=\S)", r"\1 ", text)


class Block:
    def __init__(self, bounds, columns, caption, options, key):
        self.bounds, self.columns, self.caption, self.options, self.key = bounds, columns, caption, options, key
        self.spoken_caption = spoken(caption)
        self.spoken_options = [spoken(option) for option in options]


TEST1 = {
    "title": "1",
    "outer": (693, 67, 582, 720),
    "background": SKY_BLUE,
    "heading": ("Тест 1", 64, 16),
    "tally": (152, 560, SKY_BLUE),
    "panel": (56, 616, 105, 33),
    "reset": (224, 616, 105, 33),
    "end": (392, 616, 105, 33),
    "blocks": [
        Block((56, 64, 401, 89), 2, "1. При гидролизе жиров образуются",
              ["1.спирты и минеральные кислоты", "2.альдегиды и карбоновые кислоты",
               "3.одноатомные спирты и карбоновые кислоты", "4.глицерин и карбоновые кислоты"], 3),
        Block((56, 160, 401, 73), 3, "2.Гидролизу подвергается",
              ["1.ацетилен", "2.целлюлоза", "3.этанол", "4.метан"], 1),
        Block((56, 240, 401, 73), 2, "3.Гидролизу подвергается",
              ["1.глюкоза", "2.глицерин", "3.жир", "4.уксусная кислота"], 2),
        Block((56, 320, 401, 81), 2, "4.При гидролизе сложных эфиров образуются",
              ["1.спирты и альдегиды", "2.карбоновые кислоты и глюкоза", "3.крахмал и глюкоза",
               "4.спирты и карбоновые кислоты"], 3),
        Block((56, 408, 401, 81), 2, "5. При гидролизе крахмала получается",
              ["1. сахароза", "2. фруктоза", "3. мальтоза", "4. глюкоза"], 3),
    ],
    "bands": [(0, 2, "Плохо!", RED), (3, 3, "Удовлетворительно!", BLUE), (4, 4, "Хорошо!", YELLOW),
              (5, 5, "Отлично!", PURPLE)],
}

TEST2 = {
    "title": "2",
    "outer": (214, 12, 540, 715),
    "background": None,  # the desktop's button face
    "heading": ("Тест 2", 144, 16),
    "tally": (96, 576, WHITE),
    "panel": (24, 608, 169, 33),
    "reset": (224, 608, 105, 33),
    "end": (360, 608, 97, 33),
    "blocks": [
        Block((40, 72, 361, 81), 2, "1.Соль гидролизуется по аниону- это ",
              ["а) Na2CO3", "б) KCl", "в) AgNO3", "г) CaSO4"], 0),
        Block((40, 160, 361, 73), 3, "2.Соль гидролизуется по катиону",
              ["а) Ca(NO3)2", "б) FeCl3", "в) RbSO4", "г) KBr"], 1),
        Block((40, 240, 361, 65), 2, "3. Гидролизу не подвергается",
              ["а) SnCl4", "б) FeCl3", "в)ZnCl2", "г) NaCl"], 3),
        Block((40, 312, 361, 81), 2, "4. Водный раствор какой из солей имеет нейтральную среду?",
              ["а) Al(NO3)2", "б) ZnCl2", "в) K2SO4", "г) Fe(NO3)2"], 2),
        Block((40, 400, 361, 81), 2, "5. В каком растворе цвет лакмуса будет синим?",
              ["а) Fe2(SO4)3", "б) K2S", "в) \u0421uCl2", "г) (NH4)2SO4"], 1),
        Block((40, 488, 361, 65), 2, "6. Среда раствора в результате гидролиза карбоната натрия ",
              ["а) щёлочная", "б)сильно кислая", "в)кислая", "г)нейтральная"], 0),
    ],
    "bands": [(0, 2, "Плохо!", RED), (3, 4, "Удовлетворительно!", BLUE), (5, 5, "Хорошо!", YELLOW),
              (6, 6, "Отлично!", PURPLE)],
}

QUIZZES = {"Test1": TEST1, "Test2": TEST2}

TALLY_START = "Количество набранных баллов"
GRADE_START = "Оценка"
RESET, END = "Обнуление", "Конец теста"


def band_of(quiz, score):
    for low, high, text, colour in quiz["bands"]:
        if low <= score <= high:
            return text, colour
    raise AssertionError("no grade band holds %d" % score)


class Model:
    """The learner-visible state the program must end up in after a sequence of actions."""

    def __init__(self, quiz):
        self.quiz = quiz
        self.selection = [-1] * len(quiz["blocks"])
        self.score = 0
        self.tally = TALLY_START
        self.grade = GRADE_START
        self.verdicts = [None] * len(quiz["blocks"])  # None until the first end of test

    def select(self, question, option):
        if self.selection[question] == option:
            return
        self.selection[question] = option
        if question == 0:
            self.score = 0
        if option == self.quiz["blocks"][question].key:
            self.score += 1

    def show_tally(self):
        self.tally = str(self.score)

    def finish(self):
        self.verdicts = [chosen == block.key for chosen, block in zip(self.selection, self.quiz["blocks"])]
        self.score = sum(self.verdicts)
        self.grade = band_of(self.quiz, self.score)[0]

    def reset(self):
        self.score = 0
        self.selection = [-1] * len(self.selection)
        self.grade = ""
